#include "client/modules/equipFire/EquipFireController.h"

namespace client {

EquipFireController::EquipFireController(ClientContext& ctx) : Controller(ctx) {
  on(&EquipFireController::response16002);
  on(&EquipFireController::response16010);
  on(&EquipFireController::response16011);
  on(&EquipFireController::response16012);
  on(&EquipFireController::response16013);
  timerNode1 = &createTimerNode();
  timerNode2 = &createTimerNode();
}

}  // namespace client
