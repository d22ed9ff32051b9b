#include "client/modules/tianGong/TianGongFightController.h"

namespace client {

TianGongFightController::TianGongFightController(ClientContext& ctx) : Controller(ctx) {
  registerAllProtocals();
}

void TianGongFightController::registerAllProtocals() { registerResponses({{38100, 38106}}); }

}  // namespace client
