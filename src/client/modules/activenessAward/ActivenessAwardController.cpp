#include "client/modules/activenessAward/ActivenessAwardController.h"

namespace client {

ActivenessAwardController::ActivenessAwardController(ClientContext& ctx) : Controller(ctx) {
  registerAllProtocals();
}

void ActivenessAwardController::registerAllProtocals() { registerResponses({{34001, 34002}}); }

}  // namespace client
