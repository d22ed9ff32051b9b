#include "client/modules/recharge/RechargeController.h"

namespace client {

RechargeController::RechargeController(ClientContext& ctx) : Controller(ctx) { registerAllProtocals(); }

void RechargeController::registerAllProtocals() { registerResponses({28000, 29000}); }

void RechargeController::onEnter() { SendFmtToGame(29000, ""); }

}  // namespace client
