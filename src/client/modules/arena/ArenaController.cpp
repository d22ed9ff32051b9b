#include "client/modules/arena/ArenaController.h"

#include "client/modules/arena/ArenaRecords.h"

namespace client {

ArenaController::ArenaController(ClientContext& ctx) : Controller(ctx) { oneTimeSign = false; }

void ArenaController::request21001() { send(ArenaAskRequest{}); }

}  // namespace client
