#pragma once
// The bottom-menu controller. The game state opens the menu when the loading
// bar completes; the peak-arena and sky-palace features send it back to its
// first tab when their event closes; logout hides it. No messages of its own.

#include <memory>
#include <optional>

#include "client/base/Controller.h"

namespace client {

class MenuView;

class MenuController : public Controller<MenuController> {
 public:
  explicit MenuController(ClientContext& ctx);
  ~MenuController() override;
  const char* className() const override { return "MenuController"; }
  // The menu shows after the fight and chat when the game scene opens, and hides first at logout.
  int hookPlace(ControllerHook hook) const override {
    return hook == ControllerHook::GameShown ? 3 : hook == ControllerHook::Logout ? 1 : kAnyPlace;
  }

  // Builds the menu on the first call (or shows it again), checks the login notice and opens
  // `tab` (tab 1 when none).
  void onEnter() override { onEnter(std::nullopt); }
  void onEnter(std::optional<int> tab);
  // Hides the menu (nothing before it exists).
  void onExit() override;

  MenuView* view() const { return view_.get(); }
  // Opened when the game scene shows, hidden at logout.
  void onGameShown() override { onEnter(); }
  void onLogout() override { onExit(); }

  struct Model {};
  Model model;

 private:
  std::unique_ptr<MenuView> view_;
};

}  // namespace client
