#include "client/modules/magicJewel/MagicJewelController.h"

#include "client/ClientContext.h"
#include "client/core/event/EventSystem.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/GlobalConfigType.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/magicJewel/MagicJewelEvents.h"
#include "client/modules/magicJewel/MagicJewelRecords.h"
#include "client/modules/role/LevelGate.h"
#include "client/utils/Message.h"

namespace client {

MagicJewelController::MagicJewelController(ClientContext& ctx) : Controller(ctx) {
  on(&MagicJewelController::response37000);
  on(&MagicJewelController::response37001);
}

void MagicJewelController::request37000() { send(MagicJewelAskRequest{}); }

void MagicJewelController::response37000(const MagicJewelRecord& answer) {
  int held = jewel_lv.value_or(0);
  jewel_lv = answer.jewel_lv;
  if (answer.jewel_lv != held)
    ctx().globalEvents().fire(GlobalEventType::MAGIC_JEWEL_CHANGE, static_cast<int>(answer.jewel_lv));
}

void MagicJewelController::request37001(const std::vector<JewelFeedRow>& items) {
  send(JewelFeedRequest{items});
}

void MagicJewelController::response37001(const JewelFeedAnswer& answer) {
  const TextTables& texts = ctx().texts();
  if (answer.result != 1) {
    std::string text(texts.result("magicJewel_lang", "result", answer.result));
    if (!text.empty()) ctx().message().showMsg(text);
    return;
  }
  BagController::getInstance(ctx()).request15001(GlobalConfigType::LOCATION_BAG);
  ctx().message().showMsg(fillText(texts.result("magicJewel_lang", "content", 3), answer.exp));
  request37000();
}

// The treasure's own screen is not in this build: past its level gate the player is told so.
void MagicJewelController::onEnter() {
  if (!refusedBelow(ctx(), kOpenLevel, "levelContent1_3")) refuseNotOpen(ctx());
}

}  // namespace client
