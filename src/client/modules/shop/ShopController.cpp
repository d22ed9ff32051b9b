#include "client/modules/shop/ShopController.h"

namespace client {

ShopController::ShopController(ClientContext& ctx) : Controller(ctx) { registerAllProtocals(); }

void ShopController::registerAllProtocals() { registerResponses({{26000, 26003}}); }

}  // namespace client
