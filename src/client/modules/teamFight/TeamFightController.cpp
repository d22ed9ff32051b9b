#include "client/modules/teamFight/TeamFightController.h"

namespace client {

TeamFightController::TeamFightController(ClientContext& ctx) : Controller(ctx) {}

}  // namespace client
