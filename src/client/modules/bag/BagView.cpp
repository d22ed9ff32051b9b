/*
 * Shows the bag in two stages. A refill picks the bag records that match the tab and filter, sorts
 * them and sets the scroll height; runner ticks then fill the cells until next_ reaches the end of
 * list_. Tab taps, filter choices, bag updates and entering the screen all lead to a refill. list_
 * and rows_ must stay parallel, as must cells_ and placed_, because they are paired by index.
 * running_ records whether the view is registered with the runner.
 */
#include "client/modules/bag/BagView.h"

#include <algorithm>

#include "client/ContextPlatform.h"
#include "client/common/Alert.h"
#include "client/config/Config.h"
#include "client/core/Runner.h"
#include "client/core/event/EventSystem.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/GlobalConfigType.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/BagUtils.h"
#include "client/modules/bag/EquipSelectView.h"
#include "client/modules/bag/EquipWholeSaleView.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/equipFire/EquipFireController.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/UITools.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetContext.h"

namespace client {

// The layout comes first because initView looks up its children, and the event handlers use what
// initView sets up.
BagView::BagView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  addToUiGroup(loadLayout(kLayout));
  initView();
  addEvents();
}

// The runner was given a raw pointer to this view, so a registration still open must end here or
// it would tick a destroyed object.
BagView::~BagView() {
  if (running_) runnerOf(ctx()).RemoveRunObj(this);
}

void BagView::initView() {
  scroll_ = child<engine::ScrollView>(kScroll);
  UITools& tools = uiToolsOf(ctx());
  child<engine::Button>(kButton1)->setVisible(false);
  child<engine::Button>(kButton2)->setVisible(false);
  tools.initButtonEvent(*child<engine::Button>(kButton3),
                        [this](engine::Widget&, engine::TouchEventType) { openWholeSale(); });
  tools.initButtonEvent(*child<engine::Button>(kButton4),
                        [this](engine::Widget&, engine::TouchEventType) { openSelect(); });
  tools.initButtonEvent(*child<engine::Button>(kButton5), [this](engine::Widget&, engine::TouchEventType) {
    EquipFireController::getInstance(ctx()).onEnter();
  });
  tools.initButtonEvent(*child<engine::Button>(kButton6),
                        [this](engine::Widget&, engine::TouchEventType) { askExpand(); });
  TabbarOptions tabs;
  tabs.normalSkin = "commonUI/res/btn2.png";
  tabs.selectedSkin = "commonUI/res/btn3.png";
  tabs.titles = {"装备", "物品", "铭文"};
  tabs.width = 142;
  tabs.height = 60;
  tabs.gap = 10;
  tabs.onSelect = [this](int tab) { refill(tab, BagUtils::kAllEquipment); };
  tabbar_ = CustomTabbar::create(widgetContext(), tools, std::move(tabs));
  tabbar_->setName("tabbar");
  // Tabs count from 1, matching kEquipTab to kInscriptionTab, so the loop yields the names tab_1
  // to tab_3.
  for (int tab = 1; tab <= 3; ++tab)
    if (engine::Button* button = tabbar_->tab(tab)) button->setName("tab_" + std::to_string(tab));
  child<engine::Node>(kTabs)->addChild(tabbar_);
}

void BagView::addEvents() {
  BagController& bag = BagController::getInstance(ctx());
  // Updates that arrive while the screen is hidden are dropped, since onEnter refills from the
  // current list anyway.
  bindings_ += globalEventsOf(ctx()).bind(GlobalEventType::GOODS_UPDATE, [this](int location) {
    if (location == GlobalConfigType::LOCATION_BAG && isShown()) refill(kind_, filter_);
  });
  // The chosen filter is kept even while hidden. When shown, choosing one also switches the grid
  // to the equipment tab.
  bindings_ += bag.bagEventDispatcher.bind(BagEventType::GOODS_SELECT, [this](int filter) {
    filter_ = filter;
    if (isShown()) refill(kEquipTab, filter_);
  });
  bindings_ += bag.bagEventDispatcher.bind(BagEventType::BAG_ADD_USENUM, [this] { updateFill(); });
}

void BagView::onEnter() {
  ScreenBase::onEnter();
  const RoleVo* roles = roleInPlay(ctx());
  int job = roles ? roles->job : 1;
  child<engine::ImageView>(kCareer)->loadTexture("commonUI/res/role" + std::to_string(job) + ".png");
  // Only the equipment tab reads the entry; the other kinds ignore it in refill.
  refill(kind_, kind_ == kEquipTab ? filter_ : BagUtils::kAllEquipment);
}

// Stopping midway loses nothing: onEnter refills, which starts again at cell 0.
void BagView::onExit() {
  ScreenBase::onExit();
  if (running_) runnerOf(ctx()).RemoveRunObj(this);
  running_ = false;
}

// A number not yet known is left blank, so a use of 12 without a maximum reads "12/".
void BagView::updateFill() {
  const BagController::Model& model = BagController::getInstance(ctx()).model;
  std::string use = model.bagUseNum ? std::to_string(*model.bagUseNum) : "";
  std::string max = model.bagMaxNum ? std::to_string(*model.bagMaxNum) : "";
  child<engine::Label>(kFill)->setString(use + "/" + max);
}

// Resetting next_ restarts the filling, also when a previous fill is still under way.
void BagView::refill(int kind, int entry) {
  next_ = 0;
  updateFill();
  const config::GoodsTable& catalogue = configOf(ctx()).Goods();
  std::vector<GoodsPtr> shown;
  rows_.clear();
  for (const GoodsPtr& item : BagController::getInstance(ctx()).currentList(GlobalConfigType::LOCATION_BAG)) {
    const config::Goods* row = catalogue.row(item->type_id);
    // These are written through the pointer onto the bag record itself; fillCell and tapCell later
    // decide by item->type.
    item->type = row ? row->type : 0;
    item->subtype = row ? row->subtype : 0;
    const bool equipment = item->type == GoodsUtils::EQUIP;
    const bool inscription = BagUtils::isInscription(item->type_id).has_value();
    // Inscriptions are kept out of the item tab so that they appear in their own tab only.
    if ((kind == kEquipTab && equipment && BagUtils::matchesFilter(entry, item->subtype, item->color)) ||
        (kind == kItemTab && !equipment && !inscription) || (kind == kInscriptionTab && inscription)) {
      shown.push_back(item);
      rows_.push_back(row);
    }
  }
  // The tab becomes the current kind even when it is empty, so the next refill stays on it.
  kind_ = kind;
  // A runner registration may still be open here. Update then finds next_ at 0 with an empty list
  // and unregisters by itself.
  if (shown.empty()) {
    list_.clear();
    for (std::size_t i = 0; i < cells_.size(); ++i) showCell(i, false);
    return;
  }
  // sortFun returns a new list and may leave records out, so rows_ is rebuilt from its result to
  // keep the indexes matched.
  if (kind == kInscriptionTab) {
    list_ = BagUtils::sortFun(ctx(), shown);
    rows_.clear();
    for (const GoodsPtr& item : list_) rows_.push_back(catalogue.row(item->type_id));
  } else {
    GoodsUtils::sortEquipByRows(shown, rows_);
    list_ = std::move(shown);
  }
  // The integer division rounds up to whole rows: 26 items give 30 / 5 = 6 rows and a height of
  // 918, while 11 items give 3 rows, 459, raised to the minimum of 740.
  const auto rows = static_cast<float>((list_.size() + kColumns - 1) / kColumns);
  innerHeight_ = std::max(kMinInnerHeight, kRowHeight * rows);
  scroll_->setInnerContainerSize({kInnerWidth, innerHeight_});
  for (std::size_t i = list_.size(); i < cells_.size(); ++i) showCell(i, false);
  // A refill during filling keeps the existing registration instead of adding a second one.
  if (!running_) running_ = runnerOf(ctx()).AddRunObj(this, kRunPriority);
}

// Unregistering takes a tick of its own: 23 items fill as 10, 10 and 3, and the fourth tick ends
// the run, so filling() stays true until then.
void BagView::Update(double /*now_time*/, double /*elapse_time*/) {
  if (next_ >= list_.size()) {
    runnerOf(ctx()).RemoveRunObj(this);
    running_ = false;
    return;
  }
  for (int done = 0; done < kCellsPerTick && next_ < list_.size(); ++done) fillCell(next_++);
}

// Indexes arrive in ascending order from 0 after each refill, so a missing cell is always the next
// one to append.
void BagView::fillCell(std::size_t index) {
  const GoodsPtr& item = list_[index];
  const bool showName = item->type != GoodsUtils::EQUIP;
  if (index == cells_.size()) {
    auto cell = std::make_unique<GoodsItem>(ctx());
    // The handler captures the index, not the item, because the cell is reused; tapCell looks up
    // what the list holds at that moment.
    cell->setClickFun(
        [this, index](engine::Widget& panel, engine::TouchEventType) { tapCell(index, panel); },
        [this](engine::Widget&, engine::TouchEventType) { touchDownMs_ = clockSecondsOf(ctx()) * 1000; });
    cell->getRoot().setDrawBounds(kCellBounds);
    scroll_->addContentChild(cell->root);
    cells_.push_back(std::move(cell));
    // A height of -1 matches no real grid height, which forces the first placement below.
    placed_.push_back({-1, cells_.back()->getRoot().isVisible()});
  }
  GoodsItem& cell = *cells_[index];
  // Positions are measured from the bottom of the area, so a new height moves every cell. Index 7
  // at height 918 is column 2, row 1: x 300, y 707.
  if (placed_[index].innerHeight != innerHeight_) {
    const auto column = static_cast<float>(index % kColumns);
    const auto row = static_cast<float>(index / kColumns);
    cell.getRoot().setPosition(66 + 117 * column, innerHeight_ - kRowHeight * row - 58);
    placed_[index].innerHeight = innerHeight_;
  }
  cell.setGoodsInfo(item, showName, rows_[index]);
  cell.getRoot().setTag(item->type_id);  // a script finds the cell by what it holds: "#type id"
  showCell(index, true);
}

// placed_ mirrors the widget's visibility to skip needless calls, so cells must be shown and
// hidden through here or the mirror goes stale.
void BagView::showCell(std::size_t index, bool shown) {
  if (placed_[index].shown == shown) return;
  cells_[index]->getRoot().setVisible(shown);
  placed_[index].shown = shown;
}

// A press held longer than 200 ms does not count as a tap. The index is checked because the list
// may have become shorter since the cell was built.
void BagView::tapCell(std::size_t index, engine::Widget& panel) {
  if (clockSecondsOf(ctx()) * 1000 - touchDownMs_ > kTapMilliseconds) return;
  if (!UITools::isInScroll(*scroll_, panel) || !isShown() || index >= list_.size()) return;
  const GoodsPtr& item = list_[index];
  BagController& bag = BagController::getInstance(ctx());
  if (item->type == GoodsUtils::EQUIP) {
    bag.openEquipTips(item, GlobalConfigType::LOCATION_BAG);
  } else {
    bag.openGoodsUse(item, 1);
  }
}

// Numbers outside 1 to 6 are clamped: 0 gives button 1 and 9 gives button 6.
engine::Button& BagView::button(int n) const {
  static constexpr const ChildRef* kButtons[] = {&kButton1, &kButton2, &kButton3,
                                                 &kButton4, &kButton5, &kButton6};
  return *child<engine::Button>(*kButtons[std::clamp(n, 1, 6) - 1]);
}

std::string BagView::fillLevel() const { return child<engine::Label>(kFill)->text(); }

int BagView::visibleCells() const {
  return static_cast<int>(std::count_if(cells_.begin(), cells_.end(),
                                        [](const auto& cell) { return cell->getRoot().isVisible(); }));
}

// The view is built on first use and kept; onEnter is called here only for later openings.
void BagView::openSelect() {
  if (!selectView_) {
    selectView_ = std::make_unique<EquipSelectView>(ctx());
  } else {
    selectView_->onEnter();
  }
}

void BagView::openWholeSale() {
  if (!wholeSaleView_) {
    wholeSaleView_ = std::make_unique<EquipWholeSaleView>(ctx());
  } else {
    wholeSaleView_->onEnter();
  }
}

// Only the confirm callback sends the expansion request; a price not yet known is shown as 0.
void BagView::askExpand() {
  const BagController::Model& model = BagController::getInstance(ctx()).model;
  AlertOptions options;
  options.content =
      fillText(textsOf(ctx()).text("bag_lang", "bagMaxUp").value_or(""), model.bagUpNeedGolds.value_or(0));
  options.confirm = [this] { BagController::getInstance(ctx()).request15003(); };
  alertOf(ctx()).showAlert(std::move(options));
}

}  // namespace client
