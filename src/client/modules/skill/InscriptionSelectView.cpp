/*
 * Lists inscription pieces with tick boxes and returns the chosen ones through a callback.
 * updateView fills a pool of rows that grows on demand and is reused, asking SkillController which
 * pieces already lie in the merge slots. Taps go through tick, which recounts and hides or shows
 * the free boxes. Confirming gathers the ticked rows, calls the callback and closes.
 */
#include "client/modules/skill/InscriptionSelectView.h"

#include <algorithm>

#include "client/modules/bag/BagController.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/bag/GoodsUse.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/bag/GoodsVo.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {
constexpr engine::Vec2 kCellAt{75, -75};
}  // namespace

InscriptionSelectView::InscriptionSelectView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  list_ = child<engine::ScrollView>(kList);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kSure),
                                 [this](engine::Widget&, engine::TouchEventType) { confirm(); });
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kClose),
                                 [this](engine::Widget&, engine::TouchEventType) { onExit(); });
}

InscriptionSelectView::~InscriptionSelectView() = default;

void InscriptionSelectView::onEnter() {
  UITools::showAnimate(*root());
  ScreenBase::onEnter();
}

bool InscriptionSelectView::Row::isCheckBoxed() const {
  // Rows left over from a longer list stay in the pool hidden, perhaps still ticked; the
  // visibility test keeps them out of the count and the result.
  return box && UITools::isVisible(*box) && box->isSelected();
}

InscriptionSelectView::Row& InscriptionSelectView::rowAt(std::size_t index) {
  while (rows_.size() <= index) {
    Row row;
    row.node = loadPart(kRowLayout);
    row.cell = std::make_unique<GoodsItem>(ctx());
    row.cell->root->setPosition(kCellAt);
    row.node->addChild(row.cell->root);
    row.box = child<engine::CheckBox>(*row.node, kCheck);
    // The listener keeps the index, not a Row reference, because push_back may move the rows in
    // memory.
    const std::size_t at = rows_.size();
    row.box->addEventListener([this, at](engine::CheckBox& box, bool selected) {
      tick(at, selected, UITools::isInScroll(*list_, box));
    });
    list_->addContentChild(row.node);
    rows_.push_back(std::move(row));
  }
  return rows_[index];
}

void InscriptionSelectView::fillRow(Row& row, const InscriptionPiece& piece) {
  row.piece = piece;
  // A piece without a catalogue row still gets a row, with an empty cell, no name and no
  // description.
  std::optional<config::Goods> goods = GoodsUtils::getInstance(ctx()).getGoodsInfoByTypeId(piece.baseID);
  row.cell->setBaseGoodsInfo(goods ? std::optional<BaseGoods>(BaseGoods{*goods, 1}) : std::nullopt);
  row.cell->name->setString(goods ? goods->goods_name : "");
  row.cell->name->setVisible(goods.has_value());
  row.cell->setClickFun([this, typeId = piece.baseID](engine::Widget&, engine::TouchEventType) {
    auto item = std::make_shared<GoodsVo>();
    item->type_id = typeId;
    BagController::getInstance(ctx()).openGoodsUse(item, GoodsUse::kLook);
  });
  child<engine::Label>(*row.node, kDesc)->setString(goods ? goods->desc : "");
  // The key stands for a single unit, so two pieces of the same type are ticked separately.
  auto [selected, selectable] = SkillController::getInstance(ctx()).compareMergeVo(piece.key);
  row.box->setVisible(selectable);
  row.box->setSelected(selected);
}

void InscriptionSelectView::updateView(const std::vector<InscriptionPiece>& list) {
  // Three rows need 474 and get the minimum of 700; five get 790. Positions count down from this
  // height, so the first row is at the top either way.
  const float height = std::max(kListMinHeight, kRowPitch * static_cast<float>(list.size()));
  list_->setInnerContainerSize({kListWidth, height});
  for (Row& row : rows_) row.node->setVisible(false);
  for (std::size_t i = 0; i < list.size(); ++i) {
    Row& row = rowAt(i);
    row.node->setPosition(1, height - kRowPitch * static_cast<float>(i));
    fillRow(row, list[i]);
    row.node->setVisible(true);
  }
  list_->jumpToTop();
}

void InscriptionSelectView::tick(std::size_t index, bool selected, bool touchInList) {
  if (index >= rows_.size()) return;
  if (!touchInList) {
    // The box has already switched when its listener runs, so the opposite value puts it back.
    rows_[index].box->setSelected(!selected);  // a touch that began outside the list changes nothing
    return;
  }
  rows_[index].box->setSelected(selected);
  recount();
}

void InscriptionSelectView::recount() {
  const auto ticked =
      std::count_if(rows_.begin(), rows_.end(), [](const Row& row) { return row.isCheckBoxed(); });
  // Ticked boxes are left alone so that they can still be unticked. The fifth tick hides the
  // unticked boxes, and going back to four shows them again.
  for (Row& row : rows_)
    if (!row.box->isSelected()) row.box->setVisible(ticked < kMostTicked);
}

void InscriptionSelectView::confirm() {
  // Gathered before closing, since a row counts only while it and its parents are shown. With
  // nothing ticked the callback gets an empty list.
  std::vector<InscriptionPiece> chosen;
  for (const Row& row : rows_)
    if (row.isCheckBoxed()) chosen.push_back(row.piece);
  if (callback_) callback_(chosen);
  onExit();
}

}  // namespace client
