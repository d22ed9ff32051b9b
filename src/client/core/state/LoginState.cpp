#include "client/core/state/LoginState.h"

#include "client/ClientContext.h"
#include "client/GameContrl.h"
#include "client/modules/login/LoginController.h"
#include "support/Console.h"

namespace client {

void LoginState::create() {
  console::print("LoginState create...");
  LoginController::getInstance(ctx_).onEnter();
}

void LoginState::onRun(int) { ctx_.channel().loginGame(); }

void LoginState::onFinish() { ctx_.gameContrl().createState("Game_State"); }

}  // namespace client
