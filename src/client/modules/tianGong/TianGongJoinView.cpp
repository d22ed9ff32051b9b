/*
 * Counts down to the start of the battle and sends the sign-up. updateView draws the first state
 * and starts a one-second action on the root; a tick then reads the controller's model.time and,
 * while it is above zero, lowers it by one. The join button checks that same time. The action ends
 * when the time runs out or when onExit hides the view.
 */
#include "client/modules/tianGong/TianGongJoinView.h"

#include "client/language/TextFormat.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/help/HelpView.h"
#include "client/modules/role/RoleController.h"
#include "client/utils/DownTime.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"

namespace client {

TianGongJoinView::TianGongJoinView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  addToUiGroup(loadLayout(kLayout));
  engine::Node& panel4 = *child<engine::Node>(kPanel4);
  time_ = child<engine::Label>(panel4, kTime);
  mark_ = child<engine::Node>(panel4, kMark);
  join_ = child<engine::Button>(panel4, kJoin);
  for (const ChildRef& kept : {kPanel2, kTimePanel, kShow, kBg1}) child<engine::Node>(kept);
  uiToolsOf(ctx).initButtonEvent(*join_, [&ctx](engine::Widget&, auto) {
    TianGongFightController& controller = TianGongFightController::getInstance(ctx);
    // Outside the sign-up window the tap ends in a message and no request is sent.
    if (!TianGongFightController::isCanJoin(controller.model.time)) {
      messageOf(ctx).showMsg(TianGongWords::kNotToday);
      return;
    }
    controller.join();
  });
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kHelp), [&ctx](engine::Widget&, auto) {
    sharedWidgets(ctx).helpView().initInfo(kHelpPage);
  });
}

void TianGongJoinView::onEnter() {
  root()->setVisible(true);
  if (const auto& role = RoleController::getInstance(ctx()).model.mainRole)
    child<engine::ImageView>(kJob)->loadTexture("commonUI/res/role" + std::to_string(role->job) + ".png");
}

void TianGongJoinView::onExit() {
  root()->stopAllActions();
  root()->setVisible(false);
}

std::string TianGongJoinView::dayText(int weekday, int secondsLeft) {
  int day = weekday;
  // The modulo wraps day 6 to day 0. With weekday 2 and 80000 seconds left, the limit of 72000 is
  // passed, so day 3 gives index 1; with 70000 left, day 2 stays at index 0.
  if (secondsLeft > kNextDaySeconds) day = (day + 1) % 7;
  const int index = day <= 2 ? 0 : (day <= 4 ? 1 : 2);
  return fillText(TianGongWords::kSignUpDay, TianGongWords::kDays[index]);
}

void TianGongJoinView::updateView(const TianGongFightController::Model& model) {
  // A countdown left from an earlier call must stop first, or two actions would lower the time
  // twice a second.
  root()->stopAllActions();
  TianGongFightController& controller = TianGongFightController::getInstance(ctx());
  const int t = controller.getCDTime();
  if (t != 0) {
    root()->runAction(engine::repeatForever(
        engine::sequenceOf(engine::delayTime(1), engine::callFunc([this] { tick(); }))));
    time_->setString(formatDownTime(t));
  }
  setJoined(model.joinStatus == 1);
  mark_->setVisible(false);
  if (!TianGongFightController::isCanJoin(t)) {
    mark_->setVisible(true);
    time_->setString(dayText(controller.today(), t));
  }
}

void TianGongJoinView::tick() {
  TianGongFightController& controller = TianGongFightController::getInstance(ctx());
  const int t = controller.model.time;
  if (t <= 0) {
    root()->stopAllActions();
    controller.openMainView();
    return;
  }
  if (!TianGongFightController::isCanJoin(t)) {
    time_->setString(dayText(controller.today(), t));
    mark_->setVisible(true);
  } else {
    mark_->setVisible(false);
    time_->setString(formatDownTime(t));
  }
  // Lowered only after drawing: from 2 the ticks draw 2, then 1, and the third opens the main
  // view.
  controller.model.time = t - 1;
}

void TianGongJoinView::setJoined(bool joined) {
  join_->setTitleText(joined ? TianGongWords::kSignedUp : TianGongWords::kJoin);
}

// Answer 2 counts as signed up too; 0 and 3 put the join title back.
void TianGongJoinView::updateButtonStatus(int result) { setJoined(result == 1 || result == 2); }

}  // namespace client
