#include "client/modules/refine/RefineController.h"

namespace client {

RefineController::RefineController(ClientContext& ctx) : Controller(ctx) {}

}  // namespace client
