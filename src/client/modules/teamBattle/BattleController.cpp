#include "client/modules/teamBattle/BattleController.h"

namespace client {

BattleController::BattleController(ClientContext& ctx) : Controller(ctx) { registerAllProtocals(); }

void BattleController::registerAllProtocals() { registerResponses({{25001, 25008}}); }

}  // namespace client
