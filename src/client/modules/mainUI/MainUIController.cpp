#include "client/modules/mainUI/MainUIController.h"

namespace client {

MainUIController::MainUIController(ClientContext& ctx) : Controller(ctx) {}

void MainUIController::removeAllIcons() { ++iconRemovals; }

}  // namespace client
