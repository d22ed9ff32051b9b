#include "client/core/state/ConnectState.h"

#include "client/ClientContext.h"
#include "client/core/GameContrl.h"
#include "support/Console.h"

namespace client {

void ConnectState::create() {
  console::print("ConnectState create...");
  ctx_.gameContrl().createState("Login_State");
}

}  // namespace client
