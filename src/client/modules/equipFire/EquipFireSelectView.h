#pragma once
// The equipment picker: a popup list of equipment rows with tick boxes from
// which the player ticks up to a maximum and confirms. The list is the bag's
// ordinary or god equipment (without the screen's own item), or, with a
// maximum of 1, the items a god item may pass its god state to; rows are
// filled a few per runner tick while the popup is shown. Each calling screen
// makes its own picker once and reuses it.

#include <functional>
#include <memory>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/RunObject.h"
#include "client/modules/bag/EquipChangeItem.h"

namespace client {

class EquipFireSelectView : public ScreenBase, public RunObject {
 public:
  static constexpr const char* kLayout = "bag/equipChange.layout";
  static constexpr ChildRef kPanel{"Panel_1"};
  static constexpr ChildRef kList{"ScrollView_2"};
  static constexpr ChildRef kEmpty{"Text_1"};
  static constexpr ChildRef kClose{"Button_1"};
  static constexpr ChildRef kConfirm{"Button_2"};
  static constexpr ChildRef kViewChildren[] = {kPanel, kList, kEmpty, kClose, kConfirm};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"EquipFireSelectView", kLayouts};

  static constexpr int kDefaultMax = 6;
  static constexpr std::size_t kRowsPerTick = 6;
  static constexpr int kRunnerPriority = 3;
  static constexpr float kListWidth = 606;
  static constexpr float kListHeight = 798;

  using ConfirmFun = std::function<void(const std::vector<GoodsPtr>& ticked)>;

  // Builds the popup and shows it (callers then refresh it and enter it).
  EquipFireSelectView(ClientContext& ctx, ConfirmFun onConfirm, std::vector<GoodsPtr> preselected,
                      bool godFlag, int maxSelect = kDefaultMax);
  ~EquipFireSelectView() override;

  // Rebuilds the list for a new opening: `selected` becomes the preselection; `untickAll` starts with nothing
  // ticked; `ownItem` is shown above the list and left out of it.
  void refresh(std::vector<GoodsPtr> selected, bool untickAll, const GoodsPtr& ownItem,
               int maxSelect = kDefaultMax);
  void onEnter() override;
  void onExit() override;
  void Update(double now_time, double elapse_time) override;
  // The confirm button: the ticked items, in row order, become the preselection and go to the caller.
  void confirm();

  const std::vector<GoodsPtr>& candidates() const { return equipList; }
  const std::vector<std::unique_ptr<EquipChangeItem>>& rows() const { return itemList; }
  EquipChangeItem& ownRow() const { return *selfEquip; }
  engine::Label& emptyText() const { return *empty_; }
  int ticked() const { return selectNum; }

 private:
  void fillRow(std::size_t index);
  void tickPreselection();
  void onTick(bool ticked);
  void showUntickedBoxes(bool shown);
  std::vector<GoodsPtr> listCandidates() const;

  ConfirmFun onConfirm_;
  std::shared_ptr<engine::ScrollView> list_;
  std::shared_ptr<engine::Label> empty_;
  std::unique_ptr<EquipChangeItem> selfEquip;
  std::vector<std::unique_ptr<EquipChangeItem>> itemList;
  std::vector<GoodsPtr> equipList;
  std::vector<GoodsPtr> selectEquipList;
  int selectNum = 0;
  int SELECT_NUM = kDefaultMax;
  bool sign = false;
  GoodsPtr selfEquipInfo;
  std::size_t item_index = 0;
  bool stopSign = false;
  // This opening starts with nothing ticked.
  bool untickAll_ = false;
};

}  // namespace client
