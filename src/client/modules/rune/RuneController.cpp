#include "client/modules/rune/RuneController.h"

namespace client {

RuneController::RuneController(ClientContext& ctx) : Controller(ctx) {}

}  // namespace client
