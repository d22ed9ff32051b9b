#include "client/modules/worldBoss/WorldBossController.h"

namespace client {

WorldBossController::WorldBossController(ClientContext& ctx) : Controller(ctx) {
  registerAllProtocals();
  timerNode = &createTimerNode();
}

void WorldBossController::registerAllProtocals() { registerResponses({{31000, 31006}}); }

void WorldBossController::request31000() { SendFmtToGame(31000, ""); }

}  // namespace client
