/*
 * Declares the shop screen, which is built once with its layout and then refilled from records.
 * Slots are created on demand and stay at a fixed address, because their button handlers point at
 * them.
 */
#pragma once
// The honour shop: the role's honour and up to six goods for honour in two rows
// of three, each with its item cell and buy button, and the refresh button.

#include <array>
#include <memory>
#include <optional>

#include "client/base/ScreenBase.h"
#include "client/modules/arena/ArenaRecords.h"

namespace engine {
class Label;
}  // namespace engine

namespace client {

class GoodsItem;

class ArenaShop : public ScreenBase {
 public:
  static constexpr const char* kLayout = "arena/arenaShop.layout";
  static constexpr const char* kSlotLayout = "arena/shopItem.layout";
  static constexpr ChildRef kPanel{303}, kContainer{317}, kClose{308}, kRefresh{318}, kHonor{316};
  static constexpr ChildRef kSlotName{"Panel_1/Text_name"}, kSlotCost{"Panel_1/Text_price"},
      kSlotBuy{"Panel_1/Button_buy"}, kSlotCell{"Panel_1/Node_cell"}, kSlotIcon{"Panel_1/Image_icon"},
      kSlotPriceIcon{"Panel_1/Image_price"}, kSlotBadge{"Panel_1/Image_badge"};
  // References are grouped by the layout they are looked up in, and kChildren hands both groups to
  // ScreenBase; a new reference belongs in its layout's list too.
  static constexpr ChildRef kViewChildren[] = {kPanel, kContainer, kClose, kRefresh, kHonor};
  static constexpr ChildRef kSlotChildren[] = {kSlotName, kSlotCost,      kSlotBuy,  kSlotCell,
                                               kSlotIcon, kSlotPriceIcon, kSlotBadge};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kSlotLayout, kSlotChildren}};
  static constexpr ScreenChildren kChildren{"ArenaShop", kLayouts};
  static constexpr std::size_t kSlots = 6;

  explicit ArenaShop(ClientContext& ctx);
  ~ArenaShop() override;

  void onEnter() override;
  void initInfo(const ArenaShopRecord& shop);

  // vo is the goods shown now and is overwritten by each list that fills the slot.
  struct Slot {
    engine::NodePtr node;
    ArenaShopSlot vo;
    std::unique_ptr<GoodsItem> cell;
  };
  // Null until a list has been long enough to fill this slot; index must be below kSlots.
  const Slot* slot(std::size_t index) const { return slots_[index].get(); }
  engine::Label& honorText() const { return *honor_; }

 private:
  Slot& slotAt(std::size_t index);
  void fillSlot(Slot& slot);
  void openItem(const ArenaShopSlot& vo);
  void confirmRefresh();

  // Empty until the first initInfo, which is how confirmRefresh knows there is no cost yet.
  std::optional<ArenaShopRecord> vo_;
  std::array<std::unique_ptr<Slot>, kSlots> slots_;
  std::shared_ptr<engine::Label> honor_;
};

}  // namespace client
