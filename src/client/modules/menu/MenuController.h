#pragma once
// The bottom-menu controller. The core opens the menu once per login when the
// loading bar completes and hides it at logout.

#include "client/base/Controller.h"

namespace client {

class MenuController : public Controller<MenuController> {
 public:
  explicit MenuController(ClientContext& ctx);
  const char* className() const override { return "MenuController"; }

  // Builds the bottom menu on the first call (or shows it) and opens its first tab.
  void onEnter() override;
  // Hides the bottom menu (nothing before it exists).
  void onExit() override;
  // Opened when the game scene shows, hidden at logout.
  void onGameShown() override { onEnter(); }
  void onLogout() override { onExit(); }

  struct Model {};
  Model model;
  int enterCount = 0;
  int exitCount = 0;
};

}  // namespace client
