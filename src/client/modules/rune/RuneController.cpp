#include "client/modules/rune/RuneController.h"

namespace client {

RuneController::RuneController(ClientContext& ctx) : Controller(ctx) { registerAllProtocals(); }

void RuneController::registerAllProtocals() { registerResponses({{35001, 35005}}); }

}  // namespace client
