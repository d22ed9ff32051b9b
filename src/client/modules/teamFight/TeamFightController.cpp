#include "client/modules/teamFight/TeamFightController.h"

namespace client {

TeamFightController::TeamFightController(ClientContext& ctx) : Controller(ctx) { registerAllProtocals(); }

void TeamFightController::registerAllProtocals() {}

}  // namespace client
