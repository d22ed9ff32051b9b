#include "client/modules/magicJewel/MagicJewelController.h"

namespace client {

MagicJewelController::MagicJewelController(ClientContext& ctx) : Controller(ctx) { registerAllProtocals(); }

void MagicJewelController::registerAllProtocals() { registerResponses({{37000, 37002}}); }

}  // namespace client
