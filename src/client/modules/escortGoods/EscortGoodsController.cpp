#include "client/modules/escortGoods/EscortGoodsController.h"

namespace client {

EscortGoodsController::EscortGoodsController(ClientContext& ctx) : Controller(ctx) {}

}  // namespace client
