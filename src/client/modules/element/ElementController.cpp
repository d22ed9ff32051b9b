#include "client/modules/element/ElementController.h"

namespace client {

ElementController::ElementController(ClientContext& ctx) : Controller(ctx) { registerAllProtocals(); }

void ElementController::registerAllProtocals() { registerResponses({{40001, 40004}}); }

}  // namespace client
