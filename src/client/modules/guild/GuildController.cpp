#include "client/modules/guild/GuildController.h"

namespace client {

GuildController::GuildController(ClientContext& ctx) : Controller(ctx) { registerAllProtocals(); }

void GuildController::registerAllProtocals() {
  registerResponses({{18000, 18020}, {18030, 18033}, {18040, 18047}});
}

}  // namespace client
