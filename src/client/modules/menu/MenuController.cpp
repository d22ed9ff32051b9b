/*
 * Keeps one lazily built MenuView and passes entry and exit on to it.
 */
#include "client/modules/menu/MenuController.h"

#include "client/modules/menu/MenuView.h"

namespace client {

MenuController::MenuController(ClientContext& ctx) : Controller(ctx) {}

// Defined here because unique_ptr needs the complete MenuView type to delete it.
MenuController::~MenuController() = default;

void MenuController::onEnter(std::optional<int> tab) {
  if (!view_) view_ = std::make_unique<MenuView>(ctx());
  view_->onEnter(tab);
}

void MenuController::onExit() {
  if (view_) view_->onExit();
}

}  // namespace client
