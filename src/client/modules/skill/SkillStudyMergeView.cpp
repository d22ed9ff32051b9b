/*
 * Fills up to five slots with inscription pieces and sends their ids to the controller to be
 * merged. updateView is the single way into the slots: a grade button, the picker's callback and a
 * bag update all end there, and it rebuilds mergeGoodsList_, which merge() later reads. The answer
 * to a merge comes back indirectly: it waits in the controller's model until the next bag update,
 * when afterBagList takes it out and shows the gains.
 */
#include "client/modules/skill/SkillStudyMergeView.h"

#include <string>

#include "client/core/event/EventSystem.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/GlobalConfigType.h"
#include "client/modules/bag/BagEvents.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/skill/InscriptionGains.h"
#include "client/modules/skill/InscriptionSelectView.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace client {
namespace {
// Ordered by grade, so grade g is found at index g - 1.
constexpr ChildRef kGrades[] = {SkillStudyMergeView::kGrade1, SkillStudyMergeView::kGrade2,
                                SkillStudyMergeView::kGrade3, SkillStudyMergeView::kGrade4,
                                SkillStudyMergeView::kGrade5};
// Ordered by slot and indexed from 0, in step with goodsItemList_.
constexpr ChildRef kSlotPanes[] = {SkillStudyMergeView::kSlot1, SkillStudyMergeView::kSlot2,
                                   SkillStudyMergeView::kSlot3, SkillStudyMergeView::kSlot4,
                                   SkillStudyMergeView::kSlot5};

std::string skillText(ClientContext& ctx, const char* key) {
  return std::string(textsOf(ctx).text("skill_lang", key).value_or(""));
}
}  // namespace

// Each piece adds 20 percent: three give 60, five give 100. Larger numbers stay at 100.
int SkillStudyMergeView::mergeSuccess(std::size_t pieces) {
  return pieces > kSlots ? 100 : static_cast<int>(pieces) * 20;
}

SkillStudyMergeView::SkillStudyMergeView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  setRoot(loadLayout(kLayout));
  // kSlots serves here as the number of grades too, which works because kGrades also has five
  // entries.
  for (int grade = 1; grade <= kSlots; ++grade)
    uiToolsOf(ctx).initButtonEvent(
        *child<engine::Button>(kGrades[grade - 1]),
        [this, grade](engine::Widget&, engine::TouchEventType) { setGrade(grade); });
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kMerge),
                                 [this](engine::Widget&, engine::TouchEventType) { merge(); });
  bindings_ += globalEventsOf(ctx).bind(GlobalEventType::GOODS_UPDATE,
                                        [this](int location) { afterBagList(location); });
  updateView();
  updateChipCountView();
}

SkillStudyMergeView::~SkillStudyMergeView() = default;

void SkillStudyMergeView::updateChipCountView(std::optional<int> count) {
  const int chips = count.value_or(SkillController::getInstance(ctx()).model.chipCount);
  child<engine::Label>(kChips)->setString(fillText(skillText(ctx(), "content12"), chips));
}

// Makes the cell on first use and keeps it for later refills. Every cell opens the same picker,
// whichever slot was clicked.
GoodsItem& SkillStudyMergeView::slotCell(int slot) {
  std::unique_ptr<GoodsItem>& cell = goodsItemList_[static_cast<std::size_t>(slot)];
  if (!cell) {
    cell = std::make_unique<GoodsItem>(ctx());
    child<engine::Node>(kSlotPanes[slot])->addChild(cell->root);
    cell->setClickFun([this](engine::Widget&, engine::TouchEventType) { openPicker(); });
  }
  return *cell;
}

// A given list replaces the whole selection, even when it is empty; without one the controller's
// bag pieces of the current grade are used.
void SkillStudyMergeView::updateView(std::optional<std::vector<InscriptionPiece>> list) {
  SkillController& skills = SkillController::getInstance(ctx());
  std::vector<InscriptionPiece> pieces = list ? std::move(*list) : skills.getBagInscript(curInscripLevel_);
  // Cells outlive their contents, so a shorter list would otherwise leave old pieces on show in
  // the last slots.
  for (auto& cell : goodsItemList_)
    if (cell) cell->root->setVisible(false);
  mergeGoodsList_.clear();
  GoodsUtils& goods = GoodsUtils::getInstance(ctx());
  // Pieces past the fifth are left out of both the slots and mergeGoodsList_, so merge() sends
  // just what is displayed.
  for (std::size_t i = 0; i < pieces.size() && i < kSlots; ++i) {
    mergeGoodsList_.push_back(pieces[i]);
    GoodsItem& cell = slotCell(static_cast<int>(i));
    std::optional<config::Goods> row = goods.getGoodsInfoByTypeId(pieces[i].baseID);
    cell.setBaseGoodsInfo(row ? std::optional<BaseGoods>(BaseGoods{*row, 1}) : std::nullopt);
    cell.name->setString(row ? row->goods_name : "");
    cell.name->setVisible(row.has_value());
    cell.root->setVisible(true);
  }
  child<engine::Label>(kRate)->setString(
      fillText(skillText(ctx(), "content10"), mergeSuccess(mergeGoodsList_.size())));
  child<engine::Button>(kMerge)->setTitleText(
      skillText(ctx(), curInscripLevel_ == kBreakGrade ? "content14" : "content13"));
  // The notice about an empty list needs a visible root, so a bag update that arrives while this
  // tab is hidden passes silently.
  if (pieces.empty() && UITools::isVisible(*root())) messageOf(ctx()).showMsg(skillText(ctx(), "content22"));
}

// Refills from the bag, which drops any selection made in the picker for the former grade.
void SkillStudyMergeView::setGrade(int grade) {
  curInscripLevel_ = grade;
  updateView();
}

void SkillStudyMergeView::merge() {
  std::vector<int> ids;
  // The request carries `id`, which identifies the piece, while baseID is used to look up its
  // goods row.
  for (const InscriptionPiece& piece : mergeGoodsList_) ids.push_back(piece.id);
  SkillController::getInstance(ctx()).mergeInscription(ids);
}

// The picker is built once and its callback stays attached. Its list is fetched anew at each
// opening, so it follows the current grade and bag.
void SkillStudyMergeView::openPicker() {
  if (!selectView_) {
    selectView_ = std::make_unique<InscriptionSelectView>(ctx());
    selectView_->setCallback([this](const std::vector<InscriptionPiece>& chosen) { updateView(chosen); });
  }
  selectView_->onEnter();
  selectView_->updateView(SkillController::getInstance(ctx()).getBagInscript(curInscripLevel_));
}

void SkillStudyMergeView::afterBagList(int location) {
  if (location != GlobalConfigType::LOCATION_BAG) return;
  // The slots are refilled first, and on each bag update, whether or not a merge answer is
  // waiting.
  updateView();
  SkillController& skills = SkillController::getInstance(ctx());
  if (!skills.model.mergeData) return;
  MergeAnswer result = *skills.model.mergeData;
  // Cleared before showing, so the next bag update does not announce the same merge again; the
  // copy in `result` keeps the data alive.
  skills.model.mergeData.reset();
  showMergeResult(result);
}

void SkillStudyMergeView::showMergeResult(const MergeAnswer& result) {
  std::vector<MessageLine> lines = inscriptionGains(ctx(), {result.baseID});
  if (!lines.empty()) messageOf(ctx()).showMsgs(std::move(lines));
}

}  // namespace client
