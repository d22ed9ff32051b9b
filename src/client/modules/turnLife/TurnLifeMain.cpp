/*
 * Runs the frame of the rebirth window and swaps the page in its holder. A tab button or the
 * reopen event calls switchPanel, which retires the present page, builds the next and records its
 * kind; the controller's answers are then let through only if that kind matches. Closing goes
 * through close, which may ask first, and destroy, which detaches everything and hands the window
 * back to the controller. Pages and window both outlive the call that dismisses them, since that
 * call may come from their own code.
 */
#include "client/modules/turnLife/TurnLifeMain.h"

#include <algorithm>
#include <string>

#include "client/common/Alert.h"
#include "client/core/event/EventSystem.h"
#include "client/language/TextTables.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/modules/turnLife/LuckyView.h"
#include "client/modules/turnLife/SoaringView.h"
#include "client/modules/turnLife/SoulView.h"
#include "client/modules/turnLife/TurnLifeController.h"
#include "client/modules/turnLife/TurnLifeEvents.h"
#include "client/modules/turnLife/TurnLifeView.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace client {
namespace {
// Kinds aren't tab numbers: tab 2 holds kind 2 or 3, and destiny is tab 3 but kind 4.
enum PageKind { kNone = 0, kSoulPage = 1, kRebirthPage = 2, kSoaringPage = 3, kDestinyPage = 4 };
constexpr int kGreen = 2, kRed = 6;

std::string lucky(ClientContext& ctx, int index) {
  return std::string(textsOf(ctx).entry("turnLife_lang", "lucky", index).value_or(""));
}
}  // namespace

TurnLifeMain::TurnLifeMain(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root, 1);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kClose),
                                 [this](engine::Widget&, engine::TouchEventType) { close(); });
  const std::pair<const ChildRef*, int> tabs[] = {{&kSoul, 1}, {&kTurnLife, 2}, {&kLucky, 3}};
  for (const auto& entry : tabs) {
    // A copy for each pass, captured by value, as the handler runs long after the loop has ended.
    const int tab = entry.second;
    uiToolsOf(ctx).initButtonEvent(
        *child<engine::Button>(*entry.first),
        [this, tab](engine::Widget&, engine::TouchEventType) { switchPanel(tab); });
  }
  // bindings_ holds the subscription, and destroy clears it so that a late event can't build a
  // page in a closed window.
  bindings_ += globalEventsOf(ctx).bind(
      GlobalEventType::REOPEN_TURNLIFE,
      [this](const ReopenTurnLife& reopen) { switchPanel(reopen.tab, reopen.force); });
  onEnter();
}

TurnLifeMain::~TurnLifeMain() {
  if (root()) root()->removeFromParent();
}

// Strictly more than five rebirths: at turn 5 tab 2 still shows rebirth, at turn 6 soaring. No
// role counts as not soaring.
bool TurnLifeMain::soaring() const {
  const RoleVo* vo = roleInPlay(ctx());
  return vo && vo->turn > kSoaringTurn;
}

// Also runs when the controller enters a window already open; it goes back to the soul tab, and
// switchPanel leaves that page alone if it is showing.
void TurnLifeMain::onEnter() {
  ScreenBase::onEnter();
  switchPanel(1);
  if (soaring())
    child<engine::Button>(kTurnLife)->loadTextures(
        "turnLife/res/imgSoaring.png", "turnLife/res/imgSoaring.png", "turnLife/res/imgSoaring.png");
  if (soaring()) child<engine::Button>(kTurnLife)->setTitleText("飞升");
  const RoleVo* vo = roleInPlay(ctx());
  // The lock shows below level 120 and also while there is no role.
  child<engine::Node>(kLock)->setVisible(!vo || vo->level < kDestinyLevel);
}

void TurnLifeMain::switchPanel(int tab, bool force) {
  tab = std::clamp(tab, 1, 3);
  // A tab already open is kept unless force is set; the rebirth effect needs force, as it reopens
  // the tab it plays on.
  if (tab == nowPage_ && !force) return;
  const RoleVo* vo = roleInPlay(ctx());
  if (tab == kDestinyTab && (!vo || vo->level < kDestinyLevel)) {
    messageOf(ctx()).showMsg(lucky(ctx(), 14));
    // The holder is left empty until another tab is chosen.
    if (page_) retired_.push_back(std::move(page_));
    child<engine::Node>(kContent)->removeAllChildren();
    pageKind_ = kNone;
    // The refused tab still counts as open, so pressing it again does nothing, while pageKind_ 0
    // keeps answers from the missing page.
    nowPage_ = tab;
    return;
  }
  if (page_) retired_.push_back(std::move(page_));
  child<engine::Node>(kContent)->removeAllChildren();
  // Pages switched away from are destroyed after the frame whose work may still run in them.
  if (retired_.size() > 1) retired_.erase(retired_.begin(), retired_.end() - 1);
  auto title = child<engine::Label>(kTitle);
  if (tab == kSoulTab) {
    page_ = std::make_unique<SoulView>(ctx());
    pageKind_ = kSoulPage;
    title->setString("元神");
  } else if (tab == kSoaringTab && soaring()) {
    page_ = std::make_unique<SoaringView>(ctx());
    pageKind_ = kSoaringPage;
    title->setString("飞升");
  } else if (tab == kRebirthTab) {
    page_ = std::make_unique<TurnLifeView>(ctx());
    pageKind_ = kRebirthPage;
    title->setString("转生");
  } else {
    page_ = std::make_unique<LuckyView>(ctx());
    pageKind_ = kDestinyPage;
    title->setString("天命");
  }
  child<engine::Node>(kContent)->addChild(page_->root());
  nowPage_ = tab;
}

void TurnLifeMain::close() {
  const RoleVo* vo = roleInPlay(ctx());
  // Asks only on the destiny tab with the level reached; a role below 120 sees an empty holder
  // there and leaves at once.
  if (nowPage_ != kDestinyTab || !vo || vo->level < kDestinyLevel) return destroy();
  AlertOptions ask;
  ask.type = 2;
  ask.title = lucky(ctx(), 15);
  ask.content = std::vector<std::string>{ColorUtils::formatRichText(kGreen, lucky(ctx(), 12)) +
                                         ColorUtils::formatRichText(kRed, lucky(ctx(), 13))};
  ask.cancelTitle = "先行离开";
  ask.confirmTitle = "继续升级";
  ask.cancel = [this] { destroy(); };
  ask.confirm = [] {};
  alertOf(ctx()).showAlert(std::move(ask));
}

// Everything is detached first and windowClosed comes last; it moves this window out of the
// controller's view_, and the timer destroys it later.
void TurnLifeMain::destroy() {
  ScreenBase::onExit();
  bindings_ = EventBindings{};
  // Stop what the page runs now: nothing may run on a window being destroyed.
  if (page_) page_->root()->removeFromParent();
  root()->removeFromParent();
  TurnLifeController::getInstance(ctx()).windowClosed();
}

void TurnLifeMain::playEff() {
  if (pageKind_ == kRebirthPage) page_->playEff();
}

void TurnLifeMain::setSoaring(const SoaringRecord& record) {
  // A kind other than 0 is set only together with a page, so this test also guards page_ against
  // null.
  if (pageKind_ == kSoaringPage) page_->setSoaring(record);
}

void TurnLifeMain::setSoul(const SoulStateRecord& state) {
  if (pageKind_ == kSoulPage) page_->setSoul(state);
}

void TurnLifeMain::setDestiny(const DestinyRecord& record) {
  if (pageKind_ == kDestinyPage) page_->setDestiny(record);
}

void TurnLifeMain::setDestinyResult(int result) {
  if (pageKind_ == kDestinyPage) page_->setDestinyResult(result);
}

// Totals for soul and soaring look alike, so tab and page kind must agree; an answer arriving
// after a tab switch is dropped.
void TurnLifeMain::openAddProperty(int tab, const PropertyRow& totals) {
  if ((tab == kSoulTab && pageKind_ == kSoulPage) || (tab == kSoaringTab && pageKind_ == kSoaringPage))
    page_->openAddProperty(totals);
}

}  // namespace client
