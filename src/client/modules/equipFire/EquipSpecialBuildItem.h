#pragma once
// One row of the god-equipment build page: the item's cell, its slot name, its level and name, its base
// attribute and its god attributes, and a build button that asks for the price before it builds.

#include <memory>
#include <vector>

#include "client/base/ScreenParts.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/equipFire/EquipFireUtils.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {

class ClientContext;

class EquipSpecialBuildItem {
 public:
  static constexpr const char* kLayout = "equipFire/specialBuildItem.layout";
  static constexpr ChildRef kPanel{"Image_1"};
  static constexpr ChildRef kBuild{"Button_1"};
  static constexpr ChildRef kRowChildren[] = {kPanel, kBuild};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kRowChildren}};
  static constexpr ScreenChildren kChildren{"EquipSpecialBuildItem", kLayouts};
  static constexpr int kTextSize = 20;
  static constexpr int kNameSize = 24;

  // A row for the list `scroll`, whose build button reacts only to touches begun inside it.
  EquipSpecialBuildItem(ClientContext& ctx, engine::ScrollView& scroll);

  void setInfo(const GodEquipVo& entry);
  // The build button: the price asked, then the build.
  void build();

  engine::Node& getRoot() const { return *root_; }
  engine::Button& buildButton() const { return *button_; }
  const GodEquipVo& info() const { return info_; }
  // The text lines in order (level and name, base attribute, then god attributes); "" past what is shown.
  std::vector<std::string> lines() const;

 private:
  engine::Label& line(std::size_t index);

  ClientContext& ctx_;
  ScreenParts parts_;
  engine::ScrollView& scroll_;
  engine::NodePtr root_;
  std::shared_ptr<engine::Button> button_;
  std::unique_ptr<GoodsItem> cell_;
  std::shared_ptr<engine::Label> subtype_;
  std::vector<std::shared_ptr<engine::Label>> texts_;
  GodEquipVo info_;
};

}  // namespace client
