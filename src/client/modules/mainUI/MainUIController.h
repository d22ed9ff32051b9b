#pragma once
// The main-screen controller. Logout removes its activity icons.

#include "client/base/Controller.h"

namespace client {

class MainUIController : public Controller<MainUIController> {
 public:
  explicit MainUIController(ClientContext& ctx);
  const char* className() const override { return "MainUIController"; }

  // Removes every activity icon with its badge; nothing before the main screen exists.
  void removeAllIcons();
  void onLogout() override { removeAllIcons(); }

  struct Model {};
  Model model;
  int iconRemovals = 0;
};

}  // namespace client
