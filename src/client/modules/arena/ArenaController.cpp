#include "client/modules/arena/ArenaController.h"

namespace client {

ArenaController::ArenaController(ClientContext& ctx) : Controller(ctx) {
  registerAllProtocals();
  oneTimeSign = false;
}

void ArenaController::registerAllProtocals() { registerResponses({{21001, 21004}, {21010, 21012}}); }

void ArenaController::request21001() { SendFmtToGame(21001, ""); }

}  // namespace client
