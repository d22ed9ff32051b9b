#pragma once
// The strengthening screen: the item's attribute panel in a scroll area, what
// the next step adds to the main attributes and what it costs in stones and
// coins against what the player holds, and the strengthen button. The server
// decides cost and outcome; a successful step keeps the screen on the
// strengthened item. Made on first use and reused; not on the open-view record.

#include <memory>
#include <optional>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/EquipPet.h"
#include "client/modules/bag/GoodsInfo.h"

namespace engine {
class Button;
class ImageView;
class Label;
class ScrollView;
}  // namespace engine

namespace client {

class EquipStrengthView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "bag/equipStrength.layout";
  static constexpr ChildRef kPanel{"Image_1"};
  static constexpr ChildRef kScroll{45};
  static constexpr ChildRef kGain{"Text_1"};
  static constexpr ChildRef kStones{"Text_2"};
  static constexpr ChildRef kCoins{"Text_3"};
  static constexpr ChildRef kStrengthen{"Button_1"};
  static constexpr ChildRef kClose{"Button_2"};
  static constexpr ChildRef kButton3{"Button_3"};
  static constexpr ChildRef kViewChildren[] = {kPanel, kScroll,     kGain,  kStones,
                                               kCoins, kStrengthen, kClose, kButton3};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"EquipStrengthView", kLayouts};

  static constexpr float kAreaWidth = 480;
  static constexpr float kAreaHeight = 320;

  // Builds the screen and shows it.
  explicit EquipStrengthView(ClientContext& ctx);
  // Shows the screen again with the opening fade when it is hidden.
  void onEnter() override;
  void setPetInfo(std::optional<EquipPet> pet) { petInfo = pet; }
  // Shows `item` and asks the cost of its next step (mode is always 1).
  void setInfo(const GoodsPtr& item, int mode = 1);
  void onCost(const StrengthNeed& need);
  void onStrengthened(const StrengthResult& result);
  void strengthen();

  const GoodsPtr& item() const { return selfEquipInfo; }
  int ownedStones() const { return bagStoneNum; }
  GoodsInfo& panel() const { return *selfEquip; }
  engine::ScrollView& scroll() const { return *scroll_; }
  engine::Label& gainLine() const { return *gain_; }
  engine::Label& stoneLine() const { return *stones_; }
  engine::Label& coinLine() const { return *coins_; }

 private:
  EventBindings bindings_;
  void sizeArea();

  std::unique_ptr<GoodsInfo> selfEquip;
  std::shared_ptr<engine::ScrollView> scroll_;
  std::shared_ptr<engine::Label> gain_, stones_, coins_;
  GoodsPtr selfEquipInfo;
  std::optional<EquipPet> petInfo;
  int bagStoneNum = 0;
  int type = 1;
};

}  // namespace client
