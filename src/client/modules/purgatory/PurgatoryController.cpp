#include "client/modules/purgatory/PurgatoryController.h"

namespace client {

PurgatoryController::PurgatoryController(ClientContext& ctx) : Controller(ctx) { registerAllProtocals(); }

void PurgatoryController::registerAllProtocals() {
  registerResponses({{12201, 12204}, {55201, 55203}, {55205, 55212}});
}

}  // namespace client
