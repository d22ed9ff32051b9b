#include "client/modules/rank/RankController.h"

namespace client {

RankController::RankController(ClientContext& ctx) : Controller(ctx) { registerAllProtocals(); }

void RankController::registerAllProtocals() { registerResponses({{23001, 23005}}); }

}  // namespace client
