#pragma once
// The equipment change list: the bag equipment that may go into one slot of
// the role or of a pet, highest score first, each row with its wear button,
// under the row of the item worn now. Made on first use and reused; not on the
// open-view record.

#include <memory>
#include <optional>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/bag/EquipChangeItem.h"

namespace client {

// The slot an empty-slot list is for: the item type and subtype.
struct EquipSlotKind {
  int type = 1;
  int subtype = 0;
};

class EquipChangeView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "bag/equipChange.layout";
  static constexpr ChildRef kPanel{"Panel_1"};
  static constexpr ChildRef kList{"ScrollView_2"};
  static constexpr ChildRef kEmpty{"Text_1"};
  static constexpr ChildRef kButton1{"Button_1"};
  static constexpr ChildRef kButton2{"Button_2"};
  static constexpr ChildRef kViewChildren[] = {kPanel, kList, kEmpty, kButton1, kButton2};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"EquipChangeView", kLayouts};

  static constexpr std::size_t MAX_NUM = 7;
  static constexpr float kListWidth = 606;
  static constexpr float kListHeight = 798;
  static constexpr int kLevelMargin = 20;

  // Builds the popup and shows it.
  explicit EquipChangeView(ClientContext& ctx);
  void onEnter() override;
  void setNew(bool flag) { newSign = flag; }
  // Fills the list for the slot of `worn` (or of `slot` when nothing is worn), of the role or of `pet`.
  void initItems(const GoodsPtr& worn, std::optional<EquipSlotKind> slot, std::optional<EquipPet> pet);

  const std::vector<std::unique_ptr<EquipChangeItem>>& rows() const { return item_list; }
  EquipChangeItem& wornRow() const { return *selfEquip; }
  engine::ScrollView& list() const { return *list_; }
  engine::Label& emptyText() const { return *empty_; }

 private:
  std::vector<GoodsPtr> candidates(const GoodsPtr& worn, std::optional<EquipSlotKind> slot) const;
  void showWorn(const GoodsPtr& worn);
  void hideRowsFrom(std::size_t count);

  std::shared_ptr<engine::ScrollView> list_;
  std::shared_ptr<engine::Label> empty_;
  std::vector<std::unique_ptr<EquipChangeItem>> item_list;
  std::unique_ptr<EquipChangeItem> selfEquip;
  GoodsPtr selfEquipInfo;
  std::optional<EquipPet> petInfo;
  bool newSign = false;
};

}  // namespace client
