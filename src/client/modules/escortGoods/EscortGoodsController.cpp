#include "client/modules/escortGoods/EscortGoodsController.h"

namespace client {

EscortGoodsController::EscortGoodsController(ClientContext& ctx) : Controller(ctx) { registerAllProtocals(); }

void EscortGoodsController::registerAllProtocals() { registerResponses({{62000, 62006}}); }

}  // namespace client
