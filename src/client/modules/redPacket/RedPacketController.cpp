#include "client/modules/redPacket/RedPacketController.h"

namespace client {

RedPacketController::RedPacketController(ClientContext& ctx) : Controller(ctx) { registerAllProtocals(); }

void RedPacketController::registerAllProtocals() { registerResponses({{64150, 64153}}); }

}  // namespace client
