/*
 * Draws the daily activeness from the controller's model and turns presses into claims, item looks
 * or jumps to other screens. The constructor binds the layout's controls once; update then
 * rewrites them from the model, so it has to follow each change of it. Target rows are pooled:
 * they are made when first needed, refilled on each update and hidden when spare.
 */
#include "client/modules/activenessAward/ActivenessAwardView.h"

#include <algorithm>
#include <string>

#include "client/modules/activenessAward/ActivenessAwardController.h"
#include "client/modules/activity/FloatingText.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/GoodsUse.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/utils/UITools.h"
#include "engine/render/ArtLook.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {
// Places in activenessWord's table, to be changed together with it.
constexpr int kTakenWord = 6, kProgressWord = 7;
}  // namespace

// Whole percent, rounded down and held to 0..100: 1 of 3 gives 33, 130 of 120 gives 108 and so
// 100. The product is taken in long long so that large points do not overflow.
int activenessPercent(int own, int last) {
  if (last <= 0) return 0;
  return static_cast<int>(std::clamp<long long>(100LL * own / last, 0, 100));
}

ActivenessAwardView::ActivenessAwardView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root, 1);
  // Array place i stands for box i + 1, and the same i indexes the model's awardVoList.
  const ChildRef* boxes[] = {&kBox1, &kBox2, &kBox3, &kBox4, &kBox5};
  const ChildRef* taken[] = {&kTaken1, &kTaken2, &kTaken3, &kTaken4, &kTaken5};
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    boxes_[i] = child<engine::Button>(*boxes[i]);
    taken_[i] = child<engine::ImageView>(*taken[i]);
    taken_[i]->setArtLook(engine::captionLook("已领取"));
    // Captures the place and not the box's state, so pressBox judges by the model at the time of
    // the press.
    uiToolsOf(ctx).initButtonEvent(*boxes_[i],
                                   [this, i](engine::Widget&, engine::TouchEventType) { pressBox(i); });
  }
  progress_ = child<engine::Label>(kProgress);
  bar_ = child<engine::LoadingBar>(kBar);
  list_ = child<engine::ScrollView>(kList);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kClose),
                                 [this](engine::Widget&, engine::TouchEventType) { onExit(); });
}

ActivenessAwardView::~ActivenessAwardView() = default;

void ActivenessAwardView::onEnter() {
  UITools::showAnimate(*root());
  root()->bringToFront();
  BaseView::onEnter();
}

void ActivenessAwardView::update() {
  updateView();
  updateViewLbl();
}

void ActivenessAwardView::updateView() {
  const std::vector<ActivenessTargetVo>& targets =
      ActivenessAwardController::getInstance(ctx()).model.targetVoList;
  // The pool may be longer than the new list: with 8 rows and 5 targets, the last three stay
  // hidden.
  for (const auto& row : rows_) row->node->setVisible(false);
  // The content does not shrink below the minimum: 4 targets need 600 and get 630, 5 get 750.
  float height = std::max(kMinHeight, kRowStep * static_cast<float>(targets.size()));
  list_->setInnerContainerSize({kContentWidth, height});
  // Row 0 lies at the bottom, so the top shows the end of the list, where the unfinished targets
  // are.
  list_->jumpToTop();
  for (std::size_t i = 0; i < targets.size(); ++i) {
    Row& row = rowAt(i);
    row.node->setPosition(0, kRowStep * static_cast<float>(i));
    setRow(row, targets[i]);
    row.node->setVisible(true);
  }
}

void ActivenessAwardView::updateViewLbl() {
  const ActivenessAwardController::Model& model = ActivenessAwardController::getInstance(ctx()).model;
  // Takes the last box as the highest, which relies on the boxes arriving in rising order. With 40
  // points and a last box of 100 the text is "40/100" and the bar 40; without boxes the bar is 0.
  int last = model.awardVoList.empty() ? 0 : model.awardVoList.back().value;
  progress_->setString(std::to_string(model.ownAwardValue) + "/" + std::to_string(last));
  bar_->setPercent(static_cast<float>(activenessPercent(model.ownAwardValue, last)));
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    // A box the model lacks counts as status 0, dim and without the mark. Status 2 is bright
    // without the mark, status 1 bright with it.
    int status = i < model.awardVoList.size() ? model.awardVoList[i].status : 0;
    boxes_[i]->setBright(status != 0);
    taken_[i]->setVisible(status == 1);
  }
}

// Adds rows until `index` exists. Each Row is held by its own unique_ptr, so its address survives
// growth of the vector and the pointer kept by the go button stays valid.
ActivenessAwardView::Row& ActivenessAwardView::rowAt(std::size_t index) {
  while (rows_.size() <= index) {
    auto row = std::make_unique<Row>();
    row->node = loadPart(kItemLayout);
    row->name = child<engine::Label>(*row->node, kRowName);
    row->award = child<engine::Label>(*row->node, kRowAward);
    row->progress = child<engine::Label>(*row->node, kRowProgress);
    row->go = child<engine::Button>(*row->node, kRowGo);
    row->done = child<engine::ImageView>(*row->node, kRowDone);
    row->done->setArtLook(engine::captionLook("已完成"));  // the mark's art carries the words
    Row* held = row.get();
    uiToolsOf(ctx()).initButtonEvent(*row->go, [this, held](engine::Widget&, engine::TouchEventType) {
      // Closes this window before the target's screen opens. The id is read from the row at the
      // press, since a pooled row may hold another target by then.
      onExit();
      ActivenessAwardController::getInstance(ctx()).turnTo(held->target.id);
    });
    list_->addContentChild(row->node);
    rows_.push_back(std::move(row));
  }
  return *rows_[index];
}

void ActivenessAwardView::setRow(Row& row, const ActivenessTargetVo& target) {
  row.target = target;
  row.name->setString(target.name);
  row.award->setString("+" + std::to_string(target.award));
  row.progress->setString(std::string(activenessWord(kProgressWord)) + std::to_string(target.completedCount) +
                          "/" + std::to_string(target.totalCount));
  // Decided by the counts, while the sorting goes by isCompleted: 2 of 3 shows the go button, 3 of
  // 3 the finished mark.
  bool open = target.completedCount < target.totalCount;
  row.go->setVisible(open);
  row.done->setVisible(!open);
}

void ActivenessAwardView::pressBox(std::size_t index) {
  ActivenessAwardController& controller = ActivenessAwardController::getInstance(ctx());
  // The buttons exist before the first answer, when the model has no boxes; such a press does
  // nothing.
  if (index >= controller.model.awardVoList.size()) return;
  const ActivenessAwardVo& box = controller.model.awardVoList[index];
  if (box.status == 1) return showFloating(ctx(), std::string(activenessWord(kTakenWord)));
  // The claim names the box by its points, not by its place.
  if (box.status == 2) return controller.getAward(box.value);
  // Neither taken nor claimable: shows the gift item instead, or nothing when its id has no goods
  // row.
  std::optional<config::Goods> row = GoodsUtils::getInstance(ctx()).getGoodsInfoByTypeId(box.awardID);
  if (row)
    BagController::getInstance(ctx()).goodsUse().setGoodsInfo(BaseGoods{*row, std::nullopt}, GoodsUse::kLook);
}

}  // namespace client
