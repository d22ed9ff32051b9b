#include "client/modules/turnLife/TurnLifeController.h"

namespace client {

TurnLifeController::TurnLifeController(ClientContext& ctx) : Controller(ctx) {
  registerAllProtocals();
  timerNode = &createTimerNode();
  // The soaring and soul states; at start-up no connection exists yet, so both are dropped.
  SendFmtToGame(55001, "");
  SendFmtToGame(55101, "");
}

void TurnLifeController::registerAllProtocals() {
  registerResponses({32000, {55001, 55003}, {55101, 55104}, {55301, 55302}});
}

}  // namespace client
