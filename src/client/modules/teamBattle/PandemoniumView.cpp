/*
 * Runs the battle screen as a loop of states and polls. setInfo stores the new state, shows either
 * the preparation panel or the bracket and starts the matching countdown; when the wait ends, poll
 * asks for the state again and the next setInfo starts the next wait. Three empty nodes carry the
 * timers: prepareTimer_ moves the preparation clock, matchingTimer_ counts down the matching
 * phase, and rootTimer_ holds the preparation poll or the round count. The left and right buttons
 * choose their request from the stored state, so they must agree with the texts showPrepareInfo
 * gives them.
 */
#include "client/modules/teamBattle/PandemoniumView.h"

#include <algorithm>
#include <string>

#include "client/ContextPlatform.h"
#include "client/common/Alert.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/help/HelpView.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/teamBattle/PandemoniumResultItem.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/DownTime.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {

std::shared_ptr<engine::Label> addLabel(ClientContext& ctx, engine::Node& parent, const char* name,
                                        float size, engine::Vec2 at) {
  auto label = engine::Label::create(widgetContextOf(ctx).metrics, "", size);
  label->setName(name);
  label->setPosition(at);
  label->setAnchorPoint({0.5f, 0.5f});
  parent.addChild(label, 5);
  return label;
}

// Each countdown gets an empty node of its own, because stopTimer clears everything scheduled on a
// node; with a shared node, stopping one countdown would stop the others.
engine::NodePtr addTimer(engine::Node& parent) {
  engine::NodePtr timer = engine::Node::create();
  parent.addChild(timer);
  return timer;
}

void stopTimer(engine::Node& timer) {
  timer.unscheduleAll();
  timer.stopAllActions();
}

}  // namespace

PandemoniumView::PandemoniumView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  addToUiGroup(loadLayout(kLayout));
  auto prepare = child<engine::Node>(kPrepare);
  auto bracket = child<engine::Node>(kBracket);
  prepareLabel_ = addLabel(ctx, *prepare, "prepareCountdown", 72, {320, 760});
  matchingLabel_ = addLabel(ctx, *bracket, "matchingNumber", 156, {320, 560});
  roundLabel_ = addLabel(ctx, *bracket, "roundCountdown", 108, {320, 560});
  // The key serves both as the label's node name and as its language key.
  for (auto [key, colour, y] : {std::tuple{"content1", 12, 560.0f}, std::tuple{"content2", 3, 520.0f}}) {
    auto reward = addLabel(ctx, *prepare, key, 22, {120, y});
    // Replaces the centred anchor from addLabel, so the text starts at x 120 whatever its length.
    reward->setAnchorPoint({0, 0.5f});
    reward->setString(std::string(textsOf(ctx).text("battle_lang", key).value_or("")));
    reward->setTextColor(ColorUtils::engineColor(colour));
  }
  prepareTimer_ = addTimer(*prepare);
  matchingTimer_ = addTimer(*bracket);
  rootTimer_ = addTimer(*root());
  prepare->setVisible(true);
  bracket->setVisible(false);
  UITools& tools = uiToolsOf(ctx);
  auto on = [&tools, this](const ChildRef& ref, std::function<void()> action) {
    tools.initButtonEvent(
        *child<engine::Widget>(ref),
        [action = std::move(action)](engine::Widget&, engine::TouchEventType) { action(); });
  };
  on(kLeft, [this] { leftPressed(); });
  on(kRight, [this] { rightPressed(); });
  on(kAllRecords,
     [&ctx] { BattleController::getInstance(ctx).openPandemoniumResult(BattleController::kAllRecords); });
  on(kOwnRecords,
     [&ctx] { BattleController::getInstance(ctx).openPandemoniumResult(BattleController::kOwnRecords); });
  on(kHelp, [&ctx] { sharedWidgets(ctx).helpView().initInfo(kHelpPage); });
  onEnter();
}

PandemoniumView::~PandemoniumView() = default;

void PandemoniumView::onEnter() {
  BaseView::onEnter();
  const auto& role = RoleController::getInstance(ctx()).model.mainRole;
  // Job 1's picture stands in while the main role is not loaded.
  child<engine::ImageView>(kJob)->loadTexture("commonUI/res/role" + std::to_string(role ? role->job : 1) +
                                              ".png");
  onShow_ = true;
}

void PandemoniumView::onExit() {
  stopTimer(*prepareTimer_);
  stopTimer(*matchingTimer_);
  stopTimer(*rootTimer_);
  // Schedules on the rows' own roots are not reached by the three timers, so they are cleared
  // separately.
  for (const auto& row : rows_) row->root()->unscheduleAll();
  BaseView::onExit();
  onShow_ = false;
}

void PandemoniumView::poll() {
  // setInfo does not look at onShow_, so a state arriving after onExit can start a timer again;
  // this check keeps that timer's end from sending a request.
  if (onShow_) BattleController::getInstance(ctx()).request25001();
}

void PandemoniumView::setInfo(const BattleState& state) {
  vo_ = state;
  // Drops the wait begun by the previous state. Otherwise an old poll would still fire, and two
  // round counts would advance roundTicks_ twice a second.
  stopTimer(*rootTimer_);
  // Removes a number left standing when the new state arrives in the middle of a round countdown.
  roundLabel_->setString("");
  auto prepare = child<engine::Node>(kPrepare);
  auto bracket = child<engine::Node>(kBracket);
  // A positive times is the number of seconds left to prepare; zero or less means that the battle
  // is running.
  if (state.times > 0) {
    showPrepareInfo(state);
    showDownTime(state.times);
    prepare->setVisible(true);
    bracket->setVisible(false);
    // Fires once; the next preparation state that reaches setInfo arms it again.
    rootTimer_->scheduleOnce([this](double) { poll(); }, kPreparePoll);
    return;
  }
  auto title = child<engine::Label>(kRoundTitle);
  // Without a positive round number the players are still being matched, so the large count from
  // 20 runs instead of the round count.
  if (state.round <= 0) {
    title->setString(std::string(textsOf(ctx()).text("battle_lang", "content16").value_or("")));
    showDownTime2();
  } else {
    matchingLabel_->setVisible(false);
    // A matching count still running would end in a poll of its own beside the one from the round
    // count.
    stopTimer(*matchingTimer_);
    title->setString(
        fillText(std::string(textsOf(ctx()).text("battle_lang", "content14").value_or("")), state.round));
    startRoundCountdown();
  }
  showResultItem(state.info);
  prepare->setVisible(false);
  bracket->setVisible(true);
}

void PandemoniumView::showPrepareInfo(const BattleState& state) {
  auto text = [this](const char* key) {
    return std::string(textsOf(ctx()).text("battle_lang", key).value_or(""));
  };
  auto info = child<engine::Label>(kInfo);
  auto left = child<engine::Button>(kLeft);
  auto right = child<engine::Button>(kRight);
  const bool leads = state.is_leader == 1;
  // The state numbers must match leftPressed and rightPressed, which choose the request behind the
  // texts set here. State 0 offers both buttons; state 1 leaves a leader without a button and
  // others with the right one; state 2 keeps the right button with a text that depends on
  // leadership.
  switch (state.state) {
    case 0:
      info->setVisible(false);
      left->setVisible(true);
      left->setTitleText(text("content3"));
      right->setVisible(true);
      right->setTitleText(text("content4"));
      break;
    case 1:
      info->setVisible(true);
      info->setString(text(leads ? "content15" : "content8"));
      left->setVisible(false);
      right->setVisible(!leads);
      right->setTitleText(text("content5"));
      break;
    case 2:
      info->setVisible(true);
      info->setString(text(leads ? "content10" : "content9"));
      left->setVisible(false);
      right->setVisible(true);
      right->setTitleText(text(leads ? "content7" : "content6"));
      break;
    // An unlisted state leaves the texts and buttons as the previous state set them.
    default:
      break;
  }
}

void PandemoniumView::showDownTime(int seconds) {
  stopTimer(*prepareTimer_);
  prepareLeft_ = seconds;
  auto tick = [this] {
    if (prepareLeft_ <= 0) return stopTimer(*prepareTimer_);
    --prepareLeft_;
    prepareLabel_->setString(formatDownTime(prepareLeft_));
  };
  prepareTimer_->schedule([tick](double) { tick(); }, 1);
  // The first tick runs at once so the label need not wait a second: with 30 it shows 29
  // immediately and 0 after 29 seconds, and the tick after that stops the timer.
  tick();
}

void PandemoniumView::pulse(engine::Node& label, float low, float high) {
  // A pulse cut short can leave the label at an odd scale, so it is reset to 1 first. The whole
  // pulse takes 0.4 seconds and so ends before the next one-second tick.
  label.stopAllActions();
  label.setScale(1);
  label.runAction(
      engine::sequenceOf(engine::scaleTo(0.1, low), engine::scaleTo(0.2, high), engine::scaleTo(0.1, 1.0f)));
}

void PandemoniumView::showDownTime2() {
  stopTimer(*matchingTimer_);
  matchingLabel_->setVisible(true);
  // 20 is shown at once, the 19th tick shows 1, and the 20th stops the timer and polls, so the
  // wait lasts 20 seconds.
  matchingShown_ = kMatchingFrom;
  matchingLabel_->setString(std::to_string(matchingShown_));
  pulse(*matchingLabel_, 0.7f, 1.2f);
  matchingTimer_->schedule(
      [this](double) {
        if (matchingShown_ > 1) {
          --matchingShown_;
          matchingLabel_->setString(std::to_string(matchingShown_));
          pulse(*matchingLabel_, 0.7f, 1.2f);
          return;
        }
        // Stopped before polling, so one count sends one poll; another count needs a new state.
        stopTimer(*matchingTimer_);
        poll();
      },
      1);
}

void PandemoniumView::startRoundCountdown() {
  roundTicks_ = 0;
  // Shares rootTimer_ with the preparation poll, which is possible because setInfo clears that
  // node before choosing either of them.
  rootTimer_->schedule(
      [this](double) {
        ++roundTicks_;
        // Ticks 1 to 9 show nothing. Tick 10 shows 20 - 10 = 10, tick 19 shows 1, tick 20 blanks
        // the label and tick 21 polls.
        if (roundTicks_ >= 10 && roundTicks_ <= 19) {
          roundLabel_->setString(std::to_string(20 - roundTicks_));
          pulse(*roundLabel_, 0.9f, 1.1f);
        } else if (roundTicks_ == 20) {
          roundLabel_->setString("");
        } else if (roundTicks_ >= kRoundPollTick) {
          stopTimer(*rootTimer_);
          poll();
        }
      },
      1);
}

void PandemoniumView::showResultItem(const std::vector<BattlePairing>& pairings) {
  auto scroll = child<engine::ScrollView>(kScroll);
  const float needed = kRowHeight * static_cast<float>(pairings.size());
  // Nine pairings need 540 and get the minimum of 550; ten need 600, which also makes the list
  // jump to its top.
  const float height = std::max(kMinInnerHeight, needed);
  scroll->setInnerContainerSize({kInnerWidth, height});
  if (needed > kMinInnerHeight) scroll->jumpToTop();
  for (std::size_t i = 0; i < pairings.size(); ++i) {
    if (i >= rows_.size()) {
      rows_.push_back(std::make_unique<PandemoniumResultItem>(ctx(), *scroll));
      scroll->addContentChild(rows_.back()->root());
    }
    // Rows are reused by position, so a row may have shown another pairing before; setInfo
    // replaces its content before the animation starts.
    PandemoniumResultItem& row = *rows_[i];
    row.root()->setVisible(true);
    row.root()->setPosition(kRowX, height - kRowHeight * static_cast<float>(i));
    row.setInfo(pairings[i]);
    row.playAnimate();
  }
  for (std::size_t i = pairings.size(); i < rows_.size(); ++i) rows_[i]->root()->setVisible(false);
}

void PandemoniumView::leftPressed() {
  // vo_ is empty until the first state arrives, and a press before that does nothing.
  if (vo_ && vo_->state == 0) BattleController::getInstance(ctx()).request25002();
}

void PandemoniumView::rightPressed() {
  if (!vo_) return;
  ClientContext& c = ctx();
  BattleController& battle = BattleController::getInstance(c);
  switch (vo_->state) {
    case 0: {
      AlertOptions ask;
      ask.content = std::string(textsOf(c).text("battle_lang", "content17").value_or(""));
      // The request goes out on confirmation, possibly after this screen has closed, so the
      // callback holds the context and not the view.
      ask.confirm = [&c] { BattleController::getInstance(c).request25004(); };
      alertOf(c).showAlert(std::move(ask));
      break;
    }
    case 1:
      battle.request25003();
      break;
    case 2:
      // A leader opens the popup for the stored team, while another member sends a request
      // directly; this is the same split as the two button texts in state 2.
      if (vo_->is_leader == 1)
        battle.openPandemoniumTeam(vo_->team_id, true);
      else
        battle.request25005();
      break;
    default:
      break;
  }
}

}  // namespace client
