#include "client/modules/activenessAward/ActivenessAwardController.h"

#include <algorithm>

#include "client/ClientContext.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/activenessAward/ActivenessRecords.h"

namespace client {

ActivenessAwardController::ActivenessAwardController(ClientContext& ctx) : Controller(ctx) {
  BIND_PROTOCAL(34001, response34001);
  registerAllProtocals();
}

void ActivenessAwardController::registerAllProtocals() { registerResponses({34002}); }

void ActivenessAwardController::getActiveData() { SendFmtToGame(34001, ""); }

void ActivenessAwardController::response34001() {
  auto answer = ReadRecord<ActivenessRecord>();
  if (!answer) return;
  bool claimable = std::any_of(answer->boxes.begin(), answer->boxes.end(),
                               [](const ActivenessBoxRow& box) { return box.status == 2; });
  ctx().globalEvents().FireWith(GlobalEventType::UPDATE_DAILY_DO, claimable);
}

}  // namespace client
