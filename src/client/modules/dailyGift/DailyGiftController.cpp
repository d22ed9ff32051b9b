#include "client/modules/dailyGift/DailyGiftController.h"

#include <algorithm>

#include "client/ClientContext.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/dailyGift/DailyGiftRecords.h"

namespace client {

DailyGiftController::DailyGiftController(ClientContext& ctx) : Controller(ctx) {
  BIND_PROTOCAL(24000, response24000);
  registerAllProtocals();
}

void DailyGiftController::registerAllProtocals() { registerResponses({{24001, 24002}, 27000}); }

void DailyGiftController::request24000() { SendFmtToGame(24000, ""); }

void DailyGiftController::response24000() {
  auto answer = ReadRecord<DailyGiftListRecord>();
  if (!answer) return;
  bool claimable = std::any_of(answer->gifts.begin(), answer->gifts.end(),
                               [](const DailyGiftRow& gift) { return gift.isCanGet > 0; });
  if (claimable) ctx().globalEvents().Fire(GlobalEventType::GIFTS_NEW_SIGN);
}

}  // namespace client
