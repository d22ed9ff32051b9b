#pragma once
// Another player's popup: name, VIP badge, HP and MP, eleven attributes and
// the worn equipment on a view-only paper doll. Opened with the record of a
// 13004 answer; not on the open-view record, so only its close button closes it.

#include <memory>

#include "client/base/ScreenBase.h"
#include "client/modules/figure/AttributeBlock.h"
#include "client/modules/figure/FigureEquipView.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace client {

class OthersInfo : public ScreenBase {
 public:
  static constexpr const char* kLayout = "figure/othersInfo.layout";
  static constexpr ChildRef kName{"Text_name"};
  static constexpr ChildRef kEquipPanel{"Panel_equip"};
  static constexpr ChildRef kAttrPanel{"Panel_attr"};
  static constexpr ChildRef kClose{"Button_close"};
  static constexpr ChildRef kFriend{"Button_friend"};
  static constexpr ChildRef kViewChildren[] = {kName, kEquipPanel, kAttrPanel, kClose, kFriend};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"OthersInfo", kLayouts};
  static constexpr int kDepth = 2;

  OthersInfo(ClientContext& ctx, const RoleVo& record);

  // Shows the popup with `record`.
  using ScreenBase::onEnter;
  void onEnter(const RoleVo& record);
  void setInfo(const RoleVo& record);

  FigureEquipView& equipView() const { return *equipView_; }
  AttributeBlock& attributes() const { return *attributes_; }
  engine::Label& name() const { return *name_; }
  engine::Sprite* vipBadge() const { return vip_sp.get(); }

 private:
  std::unique_ptr<FigureEquipView> equipView_;
  std::unique_ptr<AttributeBlock> attributes_;
  std::shared_ptr<engine::Label> name_;
  std::shared_ptr<engine::Sprite> vip_sp;
};

}  // namespace client
