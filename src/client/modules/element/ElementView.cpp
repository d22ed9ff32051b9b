/*
 * Builds the tab bar and the three pages once, then switches tabs by changing which page is
 * visible. Every page is redrawn on each update, hidden or not, so changing tabs needs no refresh.
 * The model is held by pointer, not copied, and must outlive the screen's use of it.
 */
#include "client/modules/element/ElementView.h"

#include <string>

#include "client/common/CustomTabbar.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/element/ElementBuyView.h"
#include "client/modules/element/ElementController.h"
#include "client/modules/element/ElementExchangeView.h"
#include "client/modules/element/ElementInfoView.h"
#include "client/modules/element/ElementTabs.h"
#include "client/modules/element/ElementWords.h"
#include "client/modules/role/RoleEvents.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"

namespace client {
namespace {
constexpr float kTabsX = 100;
}  // namespace

ElementView::ElementView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  addToUiGroup(loadLayout(kLayout));
  const UITools& tools = uiToolsOf(ctx);
  for (const ChildRef* ref : {&kClose, &kClose2})
    tools.initButtonEvent(*child<engine::Button>(*ref), [this](engine::Widget&, engine::TouchEventType) {
      // Goes through the controller instead of hiding the screen directly.
      ElementController::getInstance(this->ctx()).onExit();
    });
  tools.initButtonEvent(*child<engine::Button>(kHelp), ButtonAction{});
  TabbarOptions tabs;
  tabs.normalSkin = "commonUI/res/btn2.png";
  tabs.selectedSkin = "commonUI/res/btn3.png";
  // The titles are three consecutive word ids, which must stay in the order Infos, Buy, Exchange.
  for (int entry = ElementWords::kTabSteps; entry < ElementWords::kTabSteps + 3; ++entry)
    tabs.titles.emplace_back(ElementWords::word(entry));
  tabs.width = 180;
  tabs.height = 62;
  tabs.gap = 20;
  tabs.onSelect = [this](int index) { updateTab(index); };
  tabbar_ = CustomTabbar::create(widgetContext(), tools, std::move(tabs));
  tabbar_->setName("tabs");
  tabbar_->setPosition(kTabsX, 0);
  nameTabs(*tabbar_);
  child<engine::Node>(kTabPanel)->addChild(tabbar_);

  engine::Node& pages = *child<engine::Node>(kSubPanel);
  info_ = std::make_unique<ElementInfoView>(ctx);
  buy_ = std::make_unique<ElementBuyView>(ctx);
  exchange_ = std::make_unique<ElementExchangeView>(ctx);
  for (BaseView* page : {static_cast<BaseView*>(info_.get()), static_cast<BaseView*>(buy_.get()),
                         static_cast<BaseView*>(exchange_.get())}) {
    page->root()->setVisible(false);
    pages.addChild(page->root());
  }
  // defaultIndex_ is still 0 here, so this passes the guard in updateTab() and opens the first
  // page.
  updateTab(Infos);
  ScreenBase::onExit();
}

ElementView::~ElementView() = default;

void ElementView::onEnter() {
  ScreenBase::onEnter();
  // A second onEnter() while shown must not bind again, or each currency change would redraw
  // twice. The redraw is needed because the step page shows the role's coins, which are not in the
  // model.
  if (currencies_.size() == 0)
    currencies_ +=
        globalEventsOf(ctx()).bind(GlobalEventType::COIN_AND_GOLD_UPDATE, [this] { updateView(); });
}

void ElementView::onExit() {
  ScreenBase::onExit();
  // Without this the screen would keep redrawing while hidden.
  currencies_.clear();
}

void ElementView::updateTab(int tab) {
  if (tab == defaultIndex_ || tab < Infos || tab > Exchange) return;
  info_->root()->setVisible(tab == Infos);
  buy_->root()->setVisible(tab == Buy);
  exchange_->root()->setVisible(tab == Exchange);
  // Stored before the bar is told, so a call back into updateTab() for the same tab ends at the
  // guard.
  defaultIndex_ = tab;
  tabbar_->changeIndex(tab);
}

void ElementView::updateView(const ElementModel& model) {
  elementVo_ = &model;
  updateView();
}

void ElementView::updateView() {
  if (!elementVo_) return;
  info_->updateTabView(*elementVo_);
  buy_->updateView(*elementVo_);
  exchange_->updateView(*elementVo_);
}

}  // namespace client
