#pragma once
// The controller of the team battle. Registers its message handlers when made; their
// behaviour is added by the feature itself.

#include "client/base/Controller.h"

namespace client {

class BattleController : public Controller<BattleController> {
 public:
  explicit BattleController(ClientContext& ctx);
  const char* className() const override { return "BattleController"; }

  struct Model {};
  Model model;
};

}  // namespace client
