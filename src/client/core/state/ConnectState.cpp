/*
 * Calls the controller's createState from within its own create, so the two entries nest.
 */
#include "client/core/state/ConnectState.h"

#include "client/core/GameContrl.h"
#include "support/Console.h"

namespace client {

void ConnectState::create() {
  console::print("ConnectState create...");
  gameContrlOf(ctx_).createState("Login_State");
}

}  // namespace client
