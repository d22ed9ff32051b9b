#include "client/modules/dailyGift/DailyGiftController.h"

namespace client {

DailyGiftController::DailyGiftController(ClientContext& ctx) : Controller(ctx) { registerAllProtocals(); }

void DailyGiftController::registerAllProtocals() { registerResponses({{24000, 24002}, 27000}); }

}  // namespace client
