/*
 * Looks up activity texts, forwards to other windows and runs small timed actions on scene nodes.
 * The timers keep no state here: a repeating action on the host node holds the callback, and its
 * tag is the only handle for stopping or replacing it. runDayCountdown is built on runEverySecond,
 * so it follows the same tag rule.
 */
#include "client/modules/activity/PanelTools.h"

#include "client/language/TextTables.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/help/HelpView.h"
#include "client/modules/recharge/RechargeController.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/DownTime.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"

namespace client {

std::string activityText(ClientContext& ctx, std::string_view key) {
  return std::string(textsOf(ctx).text("activity_lang", key).value_or(""));
}

std::string activityText(ClientContext& ctx, std::string_view key, int n) {
  return std::string(textsOf(ctx).entry("activity_lang", key, n).value_or(""));
}

// Entries are counted from 1 and states from 0: state 0 reads entry 1 and state 2 reads entry 3.
std::string claimStateText(ClientContext& ctx, int sign) { return activityText(ctx, "act1_text1", sign + 1); }

const RoleVo* playerRole(ClientContext& ctx) { return roleInPlay(ctx); }

void openTopUp(ClientContext& ctx) { RechargeController::getInstance(ctx).onEnter(); }

void openHelpPage(ClientContext& ctx, int page) { sharedWidgets(ctx).helpView().initInfo(page); }

void runEverySecond(engine::Node& host, int tag, std::function<bool()> tick) {
  host.stopActionByTag(tag);
  engine::Node* node = &host;
  auto timer =
      engine::repeatForever(engine::sequenceOf(engine::delayTime(1), engine::callFunc([node, tag, tick] {
                                                 if (!tick()) node->stopActionByTag(tag);
                                               })));
  // The tag must be set before the action runs, because both stop calls above find the timer only
  // by it.
  timer->setTag(tag);
  host.runAction(std::move(timer));
}

void runDayCountdown(engine::Node& host, int tag, std::shared_ptr<engine::Label> label, int seconds) {
  // The callback is copied when the timer captures it, so the count sits behind a shared_ptr and
  // the copies lower the same number.
  auto left = std::make_shared<int>(seconds);
  label->setString(formatDownTime2(*left, 1));
  runEverySecond(host, tag, [label, left] {
    // With 2 seconds the label shows the formatted 2 at once, then 1, then 0, and on the third
    // tick the plain "0", which ends the timer.
    if (*left > 0) {
      --*left;
      label->setString(formatDownTime2(*left, 1));
      return true;
    }
    label->setString("0");
    return false;
  });
}

void shakeOnce(engine::Node& node, engine::Vec2 rest) {
  // This drops every action on the node, not just an earlier shake, so a repeating timer must be
  // hosted elsewhere. Resetting the position makes the first move start from rest; the five moves
  // last 0.23 seconds together.
  node.stopAllActions();
  node.setPosition(rest);
  node.runAction(engine::sequenceOf(
      engine::moveTo(0.06, {rest.x + 6, rest.y + 4.5f}), engine::moveTo(0.06, {rest.x - 3, rest.y - 4.5f}),
      engine::moveTo(0.04, {rest.x + 3, rest.y + 1.5f}), engine::moveTo(0.04, {rest.x - 6, rest.y - 3}),
      engine::moveTo(0.03, rest)));
}

}  // namespace client
