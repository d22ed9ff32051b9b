#include "client/modules/redPacket/RedPacketController.h"

#include "client/ClientContext.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/redPacket/RedPacketRecords.h"

namespace client {

RedPacketController::RedPacketController(ClientContext& ctx) : Controller(ctx) {
  BIND_PROTOCAL(64150, response64150);
  registerAllProtocals();
}

void RedPacketController::registerAllProtocals() { registerResponses({{64151, 64153}}); }

void RedPacketController::response64150() {
  auto offer = ReadRecord<RedPacketRecord>();
  if (!offer) return;
  int type = offer->type;
  // A packet of a type already held stays; the new one is dropped.
  if (held.count(type) == 0) held[type] = *offer;
  ctx().globalEvents().FireWith(GlobalEventType::NEW_REDPACKET, type);
}

void RedPacketController::showPacket(int /*type*/) {}

}  // namespace client
