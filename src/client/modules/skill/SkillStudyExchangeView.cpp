/*
 * Shows the inscriptions of one grade as a scrolling list and sends exchange requests for them.
 * The constructor loads the layout, fills the chip label, wires the four grade buttons and opens
 * grade 2. A grade change runs updateScrollView, which takes two parallel id lists from the
 * controller, writes them into rows supplied by rowAt and finishes with the learned badges. Rows
 * are pooled for the life of the view, so the same row shows different inscriptions as the grade
 * changes.
 */
#include "client/modules/skill/SkillStudyExchangeView.h"

#include <algorithm>
#include <string>

#include "client/config/Config.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/skill/SkillController.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {
constexpr engine::Vec2 kCellAt{80, -90};
constexpr engine::Vec2 kRowAt{2, 0};
}  // namespace

SkillStudyExchangeView::SkillStudyExchangeView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  setRoot(loadLayout(kLayout));
  updateView();
  const ChildRef* grades[] = {&kGrade2, &kGrade3, &kGrade4, &kGrade5};
  for (int grade = 2; grade <= 5; ++grade) {
    uiToolsOf(ctx).initButtonEvent(
        *child<engine::Button>(*grades[grade - 2]),
        [this, grade](engine::Widget&, engine::TouchEventType) { updateScrollView(grade); });
  }
  updateScrollView(2);
}

SkillStudyExchangeView::~SkillStudyExchangeView() = default;

void SkillStudyExchangeView::updateView(std::optional<int> count) {
  const int chips = count.value_or(SkillController::getInstance(ctx()).model.chipCount);
  child<engine::Label>(kChips)->setString(
      fillText(textsOf(ctx()).text("skill_lang", "content12").value_or(""), chips));
}

// Grows the pool until `index` exists. A later growth can reallocate rows_, so the returned
// reference holds only until then.
SkillStudyExchangeView::Row& SkillStudyExchangeView::rowAt(std::size_t index) {
  while (rows_.size() <= index) {
    Row row;
    row.node = loadPart(kRowLayout);
    row.cell = std::make_unique<GoodsItem>(ctx());
    row.cell->root->setPosition(kCellAt);
    row.node->addChild(row.cell->root);
    child<engine::ScrollView>(kList)->addContentChild(row.node);
    // The handler keeps the row's index, not its address or skill id: growth may move the row, and
    // a grade change rewrites its skillID, which is read at click time.
    const std::size_t at = rows_.size();
    uiToolsOf(ctx()).initButtonEvent(*child<engine::Button>(*row.node, kExchange),
                                     [this, at](engine::Widget& button, engine::TouchEventType) {
                                       if (!UITools::isInScroll(*child<engine::ScrollView>(kList), button))
                                         return;
                                       SkillController::getInstance(ctx()).exchange(rows_[at].skillID);
                                     });
    rows_.push_back(std::move(row));
  }
  return rows_[index];
}

void SkillStudyExchangeView::updateScrollView(int grade) {
  curLevel_ = grade;
  auto [baseIds, skillIds] = SkillController::getInstance(ctx()).getAllInscription(grade);
  auto list = child<engine::ScrollView>(kList);
  // Ten rows need 10 * 182 = 1820; two rows would need 364 and get the minimum of 560.
  const float height = std::max(kListMinHeight, kRowPitch * static_cast<float>(baseIds.size()));
  list->setInnerContainerSize({kListWidth, height});
  // A shorter list leaves surplus rows in the pool, so all are hidden first and only the filled
  // ones are shown again.
  for (Row& row : rows_) row.node->setVisible(false);
  for (std::size_t i = 0; i < baseIds.size(); ++i) {
    Row& row = rowAt(i);
    row.baseID = baseIds[i];
    row.skillID = skillIds[i];
    // Positions count down from the top of the container: with a height of 1820, row 0 sits at
    // 1820 and row 1 at 1638.
    row.node->setPosition(kRowAt.x, height - kRowPitch * static_cast<float>(i));
    std::optional<config::Goods> goods = GoodsUtils::getInstance(ctx()).getGoodsInfoByTypeId(row.baseID);
    std::optional<config::Skill> skill = configOf(ctx()).Skill().find(row.skillID);
    child<engine::Label>(*row.node, kName)->setString(goods ? goods->goods_name : "");
    child<engine::Label>(*row.node, kDesc)->setString(goods ? goods->desc : "");
    child<engine::Label>(*row.node, kCost)
        ->setString(fillText(textsOf(ctx()).text("skill_lang", "content11").value_or(""),
                             skill ? skill->consume : 0));
    row.cell->setBaseGoodsInfo(goods ? std::optional<BaseGoods>(BaseGoods{*goods, 1}) : std::nullopt);
    row.node->setVisible(true);
  }
  list->jumpToTop();
  // Must follow the loop, since the badges are looked up by the base ids just written.
  updateViewByLearn();
}

void SkillStudyExchangeView::updateViewByLearn() {
  SkillController& skills = SkillController::getInstance(ctx());
  for (Row& row : rows_) {
    const bool learned = row.baseID != 0 && skills.isLearned(row.baseID);
    if (learned) row.cell->left_lv->loadTexture(kLearnedBadge);
    // Set in both cases, because a reused row may still carry the badge of the previous grade's
    // inscription.
    row.cell->left_lv->setVisible(learned);
  }
}

}  // namespace client
