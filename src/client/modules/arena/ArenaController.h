#pragma once
// The arena controller.

#include "client/base/Controller.h"

namespace client {

class ArenaController : public Controller<ArenaController> {
 public:
  explicit ArenaController(ClientContext& ctx);
  const char* className() const override { return "ArenaController"; }
  void onLogout() override { oneTimeSign = false; }

  // Asks the arena state (21001).
  void request21001();

  struct Model {};
  Model model;
  // False until the arena's opening asked for the arena data; logout clears it.
  bool oneTimeSign = false;
};

}  // namespace client
