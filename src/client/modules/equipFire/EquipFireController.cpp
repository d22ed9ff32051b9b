#include "client/modules/equipFire/EquipFireController.h"

namespace client {

EquipFireController::EquipFireController(ClientContext& ctx) : Controller(ctx) {
  registerAllProtocals();
  timerNode1 = &createTimerNode();
  timerNode2 = &createTimerNode();
}

void EquipFireController::registerAllProtocals() { registerResponses({16002, {16010, 16013}}); }

}  // namespace client
