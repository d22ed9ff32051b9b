/*
 * Keeps no progress of its own: entering fires an event, onRun hands over to the channel's login,
 * and onFinish asks the controller for "Game_State".
 */
#include "client/core/state/LoginState.h"

#include "client/core/GameContrl.h"
#include "client/core/event/CoreEventType.h"
#include "client/core/event/EventSystem.h"
#include "client/core/ports/ChannelService.h"
#include "support/Console.h"

namespace client {

void LoginState::create() {
  console::print("LoginState create...");
  globalEventsOf(ctx_).fire(CoreEventType::SHOW_LOGIN);
}

void LoginState::onRun(int) { channelOf(ctx_).loginGame(); }

void LoginState::onFinish() { gameContrlOf(ctx_).createState("Game_State"); }

}  // namespace client
