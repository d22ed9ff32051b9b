#include "client/modules/title/TitleController.h"

namespace client {

TitleController::TitleController(ClientContext& ctx) : Controller(ctx) { registerAllProtocals(); }

void TitleController::registerAllProtocals() { registerResponses({30174, {33000, 33002}}); }

}  // namespace client
