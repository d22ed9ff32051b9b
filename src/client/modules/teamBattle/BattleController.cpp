#include "client/modules/teamBattle/BattleController.h"

namespace client {

BattleController::BattleController(ClientContext& ctx) : Controller(ctx) {}

}  // namespace client
