#include "client/modules/magicJewel/MagicJewelController.h"

#include "client/ClientContext.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/magicJewel/MagicJewelRecords.h"
#include "client/modules/role/LevelGate.h"

namespace client {

MagicJewelController::MagicJewelController(ClientContext& ctx) : Controller(ctx) {
  BIND_PROTOCAL(37000, response37000);
  registerAllProtocals();
}

void MagicJewelController::registerAllProtocals() { registerResponses({{37001, 37002}}); }

void MagicJewelController::request37000() { SendFmtToGame(37000, ""); }

void MagicJewelController::response37000() {
  auto answer = ReadRecord<MagicJewelRecord>();
  if (!answer) return;
  int held = jewel_lv.value_or(0);
  jewel_lv = answer->jewel_lv;
  if (answer->jewel_lv != held)
    ctx().globalEvents().FireWith(GlobalEventType::MAGIC_JEWEL_CHANGE, static_cast<int>(answer->jewel_lv));
}

void MagicJewelController::onEnter() { refusedBelow(ctx(), kOpenLevel, "levelContent1_3"); }

}  // namespace client
