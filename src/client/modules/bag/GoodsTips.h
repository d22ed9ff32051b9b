#pragma once
// The popup that opens on a piece of equipment: the attribute panel, the slot
// name and the actions that fit where the item is (worn by the role, in the
// bag, worn by a pet, another player's): strengthen, wash, take off or sell,
// change or wear, the god-equipment actions, runes and refining. Actions send
// through the bag controller or open the equipment screens by name.

#include <memory>
#include <optional>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/bag/EquipPet.h"
#include "client/modules/bag/GoodsInfo.h"
#include "client/modules/bag/GoodsVo.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace client {

class GoodsTips : public ScreenBase {
 public:
  static constexpr const char* kLayout = "bag/goodsTips.layout";
  static constexpr ChildRef kBox{"node"}, kDeco1{24}, kDeco2{349}, kDeco3{373}, kB1{"Button_1"},
      kB2{"Button_2"}, kB3{"Button_3"}, kB4{"Button_4"}, kB5{"Button_5"}, kB6{"Button_6"}, kB7{"Button_7"},
      kB8{"Button_8"}, kB9{"Button_9"}, kB10{"Button_10"};
  static constexpr ChildRef kButtons[] = {kB1, kB2, kB3, kB4, kB5, kB6, kB7, kB8, kB9, kB10};
  static constexpr ChildRef kViewChildren[] = {kBox, kDeco1, kDeco2, kDeco3, kB1, kB2, kB3,
                                               kB4,  kB5,    kB6,    kB7,    kB8, kB9, kB10};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GoodsTips", kLayouts};

  static constexpr float kMinBoxHeight = 432;
  static constexpr int kRefineLevel = 160;
  static constexpr int kRuneLevel = 50;

  // An empty slot: its item type (1 equipment) and its equipment subtype.
  struct SlotRecord {
    int type = 1;
    int subtype = 0;
  };

  explicit GoodsTips(ClientContext& ctx);

  void onEnter() override;
  // Fills the popup for `item` at `location` and opens it; no item opens the change list for `slot`.
  void setGoodsInfo(const GoodsPtr& item, int location, std::optional<SlotRecord> slot = std::nullopt);
  void setPetEquipInfo(std::optional<EquipPet> pet) { petInfo = pet; }
  void buttonHandler(int button);
  // Sizes the box to the panel.
  void setSizeHandler();

  engine::Button& button(int n) const { return *child<engine::Button>(kButtons[n - 1]); }
  float boxHeight() const;
  GoodsInfo& panel() const { return *goodsInfo_; }
  std::string slotName() const { return slotName_ ? slotName_->text() : ""; }
  bool hasNewMark() const { return newN_ && newN_->isVisible(); }
  const GoodsPtr& shown() const { return info; }

 private:
  EventBindings bindings_;
  void showEquipChangView();
  void markButton6(bool show);
  void openScreen(const char* name);
  void sell();

  GoodsPtr info;
  int location = 2;
  std::optional<SlotRecord> data;
  std::optional<EquipPet> petInfo;
  bool newSignN = false;
  bool pendingEmptySlot_ = false;
  std::unique_ptr<GoodsInfo> goodsInfo_;
  std::shared_ptr<engine::Label> slotName_;
  std::shared_ptr<engine::Sprite> newN_;
};

}  // namespace client
