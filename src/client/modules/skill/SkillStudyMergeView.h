#pragma once
// The merge tab of the study window: up to five inscription pieces of one grade
// from the bag in five slots, the success rate for their number, and the merge
// (grades 1-4) or the break-down into chips (grade 5). The picker chooses which
// pieces of the grade fill the slots; every bag list refills them.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/skill/SkillController.h"

namespace client {

class GoodsItem;
class InscriptionSelectView;

class SkillStudyMergeView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "skill/layout/studyMergeView.layout";
  static constexpr ChildRef kGrade1{"btn1"}, kGrade2{"btn2"}, kGrade3{"btn3"}, kGrade4{"btn4"},
      kGrade5{"btn5"}, kSlot1{"goodsPane1"}, kSlot2{"goodsPane2"}, kSlot3{"goodsPane3"}, kSlot4{"goodsPane4"},
      kSlot5{"goodsPane5"}, kMerge{"mergeBtn"}, kRate{"markLbl"}, kChips{"chipLbl"};
  static constexpr ChildRef kViewChildren[] = {kGrade1, kGrade2, kGrade3, kGrade4, kGrade5, kSlot1, kSlot2,
                                               kSlot3,  kSlot4,  kSlot5,  kMerge,  kRate,   kChips};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"SkillStudyMergeView", kLayouts};

  static constexpr int kSlots = 5;
  static constexpr int kBreakGrade = 5;
  // The success percent for the number of pieces in the slots.
  static int mergeSuccess(std::size_t pieces);

  explicit SkillStudyMergeView(ClientContext& ctx);
  ~SkillStudyMergeView() override;

  // The chip label, with `count` or the controller's chips.
  void updateChipCountView(std::optional<int> count = std::nullopt);
  // Fills the slots from `list`, or from the bag at the grade shown.
  void updateView(std::optional<std::vector<InscriptionPiece>> list = std::nullopt);
  void setGrade(int grade);
  // Sends the pieces in the slots to be merged.
  void merge();
  // Opens the picker over every piece of the grade in the bag.
  void openPicker();

  int curInscripLevel() const { return curInscripLevel_; }
  const std::vector<InscriptionPiece>& mergeGoodsList() const { return mergeGoodsList_; }
  InscriptionSelectView* selectView() const { return selectView_.get(); }

 private:
  GoodsItem& slotCell(int slot);
  void afterBagList(int location);
  void showMergeResult(const MergeAnswer& result);

  int curInscripLevel_ = 1;
  std::vector<InscriptionPiece> mergeGoodsList_;
  std::array<std::unique_ptr<GoodsItem>, kSlots> goodsItemList_;
  std::unique_ptr<InscriptionSelectView> selectView_;
  EventBindings bindings_;
};

}  // namespace client
