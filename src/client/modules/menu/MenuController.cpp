#include "client/modules/menu/MenuController.h"

namespace client {

MenuController::MenuController(ClientContext& ctx) : Controller(ctx) {}

void MenuController::onEnter() {
  ++enterCount;
  ctx().controllers().noteEntered(className());
}

void MenuController::onExit() { ++exitCount; }

}  // namespace client
