#include "client/core/state/LoginState.h"

#include "client/ClientContext.h"
#include "client/core/GameContrl.h"
#include "client/core/event/CoreEventType.h"
#include "client/core/event/EventSystem.h"
#include "client/core/ports/ChannelService.h"
#include "support/Console.h"

namespace client {

void LoginState::create() {
  console::print("LoginState create...");
  ctx_.globalEvents().fire(CoreEventType::SHOW_LOGIN);
}

void LoginState::onRun(int) { ctx_.channel().loginGame(); }

void LoginState::onFinish() { ctx_.gameContrl().createState("Game_State"); }

}  // namespace client
