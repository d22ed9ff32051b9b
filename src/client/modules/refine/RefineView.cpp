/*
 * Shows one item's refine state and starts its next refine. setInfo is the centre: it stores the
 * item and either draws the top state from the local table or sends 16041, whose answer comes back
 * as an event to setRefineData. A successful 16042 brings the refined item into setInfo again, so
 * the screen moves on level by level without being reopened.
 */
#include "client/modules/refine/RefineView.h"

#include <algorithm>

#include "client/config/Config.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/bag/BagUtils.h"
#include "client/modules/refine/RefineController.h"
#include "client/modules/refine/RefineEventType.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace client {
namespace {

constexpr int kCoins = 1000;
constexpr int kDiamonds = 1001;
constexpr int kRed = 6;
constexpr int kGreen = 2;

std::string refineText(ClientContext& ctx, std::string_view key) {
  return std::string(textsOf(ctx).text("refine_lang", key).value_or(""));
}

}  // namespace

RefineView::RefineView(ClientContext& ctx, const GoodsPtr& item) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  // The layout holds only a marker image for each cell: the marker is hidden and the cell takes
  // its position under the same parent, so moving the marker in the layout moves the cell.
  auto place = [&](const ChildRef& ref, std::unique_ptr<GoodsItem>& cell) {
    auto mark = child<engine::Node>(ref);
    mark->setVisible(false);
    cell = std::make_unique<GoodsItem>(ctx);
    cell->getRoot().setPosition(mark->position().x, mark->position().y);
    mark->parent()->addChild(cell->root, 2);
  };
  place(kEquipPlace, equip_);
  place(kItemPlace, item_);
  child<engine::Node>(kMax)->setVisible(false);
  UITools& tools = uiToolsOf(ctx);
  tools.initButtonEvent(*child<engine::Button>(kClose),
                        [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  tools.initButtonEvent(*child<engine::Button>(kRefine), [this](engine::Widget&, engine::TouchEventType) {
    // info_ stays null until setInfo gets a real item; a press before that sends nothing.
    if (info_) RefineController::getInstance(this->ctx()).request16042(info_->id);
  });
  // Bound before the onEnter below, which can already send 16041, so that its answer finds a
  // listener.
  EventSystem& events = RefineController::getInstance(ctx).refineEventDispatcher;
  bindings_ += events.bind(RefineEventType::EQUIP_REFINE_VIEW,
                           [this](const RefineInfoRecord& info) { setRefineData(info); });
  bindings_ += events.bind(RefineEventType::EQUIP_REFINE_SUCCESS,
                           [this](const GoodsPtr& refined) { setInfo(refined); });
  onEnter(item);
}

RefineView::~RefineView() = default;

engine::Label& RefineView::text(const ChildRef& ref) const { return *child<engine::Label>(ref); }

engine::Button& RefineView::refineButton() const { return *child<engine::Button>(kRefine); }

void RefineView::onEnter(const GoodsPtr& item) {
  UITools::showAnimate(*root());
  ScreenBase::onEnter();
  setInfo(item);
}

void RefineView::showNext(bool shown) {
  // Hiding kNextStar also hides the level number, which is its child in the layout.
  for (const ChildRef& ref : {kNext, kNextStar, kNextProp, kRefine, kItemNum})
    child<engine::Node>(ref)->setVisible(shown);
  item_->getRoot().setVisible(shown);
  // The coin label is only hidden here. Whether to show it depends on the costs, so setRefineData
  // decides that once they arrive.
  if (!shown) child<engine::Node>(kCoinNum)->setVisible(false);
  child<engine::Node>(kMax)->setVisible(!shown);
}

void RefineView::setLevels(int front, int frontAddition) {
  text(kFront).setString(fillText(refineText(ctx(), "content1"), front));
  text(kFrontStarLevel).setString(std::to_string(front));
  text(kFrontProp).setString(fillText(refineText(ctx(), "content2"), frontAddition));
}

// A null item is ignored and the former one stays on show.
void RefineView::setInfo(const GoodsPtr& item) {
  if (!item) return;
  info_ = item;
  equip_->setGoodsInfo(item);
  const config::ShengTable& sheng = configOf(ctx()).Sheng();
  int level = item->refine_lv;
  if (sheng.isFullyRefined(level)) {
    // A level beyond the table's rows shows the highest row there is rather than a row that is missing.
    int shown = std::clamp(level, 0, sheng.size());
    // With a table size of 10, level 12 is shown as 10; a level without an addition counts as a
    // bonus of 0.
    setLevels(shown, sheng.addition(shown).value_or(0));
    showNext(false);
    return;
  }
  // The level texts and costs are filled in later by setRefineData, when the answer arrives.
  showNext(true);
  RefineController::getInstance(ctx()).request16041(item->id);
}

void RefineView::setRefineData(const RefineInfoRecord& info) {
  setLevels(info.frontLv, info.frontAddtion);
  text(kNext).setString(fillText(refineText(ctx(), "content1"), info.nextLv));
  text(kNextStarLevel).setString(std::to_string(info.nextLv));
  text(kNextProp).setString(fillText(refineText(ctx(), "content2"), info.nextAddtion));
  engine::Label& coins = text(kCoinNum);
  // Hidden first, since the label may still show the previous level's cost and the new list may
  // hold neither coins nor diamonds.
  coins.setVisible(false);
  // Coins and diamonds share one label and all other items share one cell, so the last entry of
  // each kind is the one left on show.
  for (const RefineCost& cost : info.consumeItems) {
    if (cost.id == kCoins || cost.id == kDiamonds) {
      coins.setString(
          fillText(refineText(ctx(), "content3"), configOf(ctx()).Goods().name(cost.id), cost.num));
      coins.setVisible(true);
      continue;
    }
    if (std::optional<config::Goods> row = configOf(ctx()).Goods().record(cost.id))
      item_->setBaseGoodsInfo(BaseGoods{*row, {}, 0, 0});
    int held = BagUtils::getBagGoodsNumByTypeId(ctx(), cost.id);
    engine::Label& count = text(kItemNum);
    count.setString(std::to_string(cost.num) + "/" + std::to_string(held));
    // The text reads needed/held. A cost of 5 with 3 held gives "5/3" in red; 5 held gives "5/5"
    // in green, since an exact amount is enough.
    count.setTextColor(ColorUtils::engineColor(held < cost.num ? kRed : kGreen));
  }
}

}  // namespace client
