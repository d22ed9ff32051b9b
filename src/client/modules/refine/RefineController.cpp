#include "client/modules/refine/RefineController.h"

namespace client {

RefineController::RefineController(ClientContext& ctx) : Controller(ctx) { registerAllProtocals(); }

void RefineController::registerAllProtocals() { registerResponses({{16041, 16042}}); }

}  // namespace client
