#include "client/modules/bag/BagController.h"

#include "client/GameContrl.h"
#include "client/core/net/GameNet.h"
#include "client/core/state/ClientState.h"
#include "platform/net/MessageAdapter.h"

namespace client {

BagController::BagController(ClientContext& ctx) : Controller(ctx) {
  defineMethod("response15001", [this] { response15001(); });
  registerAllProtocals();
  timerNode = &createTimerNode();
  oneTimeSign = false;
}

void BagController::registerAllProtocals() {
  registerResponses({{15001, 15006}, {16000, 16001}, {16014, 16016}, {16020, 16021}, {16030, 16031}});
}

void BagController::request15001(int location) { SendFmtToGame(15001, "c", {location}); }

void BagController::response15001() {
  // The list itself is read by the bag feature; the core needs the first one of a login.
  ctx().gameNet().adapter().skipCurrent();
  if (!oneTimeSign) {
    ctx().gameContrl().currentState().onRun(48);
    oneTimeSign = true;
  }
}

}  // namespace client
