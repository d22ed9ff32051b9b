#include "client/modules/worldBoss/WorldBossController.h"

namespace client {

WorldBossController::WorldBossController(ClientContext& ctx) : Controller(ctx) {
  registerAllProtocals();
  timerNode = &createTimerNode();
}

void WorldBossController::registerAllProtocals() { registerResponses({{31000, 31006}}); }

}  // namespace client
