#pragma once
// The choice of fighting pets: every pet as a cell, the fighting ones selected;
// at most two can be selected, and confirming sends them in cell order.

#include <map>
#include <memory>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/pet/PetRecords.h"

namespace client {

class PetItem;

class PetSelectView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "pet/petSelect.layout";
  static constexpr ChildRef kPanel{"Panel_1"}, kClose{"Panel_1/Button_1"}, kConfirm{"Panel_1/Button_2"},
      kCells{"Panel_1/cells"};
  static constexpr ChildRef kViewChildren[] = {kPanel, kClose, kConfirm, kCells};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"PetSelectView", kLayouts};

  static constexpr int kMostFighting = 2;
  static constexpr int kPerRow = 4;
  static constexpr float kPitchX = 138, kPitchY = 128, kFirstX = 108, kFirstY = 750;

  explicit PetSelectView(ClientContext& ctx);
  ~PetSelectView() override;

  void onEnter() override;
  void setItemInfo();
  void confirm();
  int selectNum() const { return selectNum_; }
  PetItem& cell(int index) const { return *item_list.at(static_cast<std::size_t>(index - 1)); }
  int cellCount() const { return static_cast<int>(item_list.size()); }

 private:
  void tap(int index);
  std::vector<std::unique_ptr<PetItem>> item_list;
  std::map<int, PetKey> selection_;
  int selectNum_ = 0;
};

}  // namespace client
