#include "client/modules/magicJewel/MagicJewelController.h"

#include "client/ClientContext.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/magicJewel/MagicJewelEvents.h"
#include "client/modules/magicJewel/MagicJewelRecords.h"
#include "client/modules/role/LevelGate.h"

namespace client {

MagicJewelController::MagicJewelController(ClientContext& ctx) : Controller(ctx) {
  on(&MagicJewelController::response37000);
}

void MagicJewelController::request37000() { send(MagicJewelAskRequest{}); }

void MagicJewelController::response37000(const MagicJewelRecord& answer) {
  int held = jewel_lv.value_or(0);
  jewel_lv = answer.jewel_lv;
  if (answer.jewel_lv != held)
    ctx().globalEvents().fire(GlobalEventType::MAGIC_JEWEL_CHANGE, static_cast<int>(answer.jewel_lv));
}

void MagicJewelController::onEnter() { refusedBelow(ctx(), kOpenLevel, "levelContent1_3"); }

}  // namespace client
