#pragma once
// The controller of the runes. Registers its message handlers when made; their
// behaviour is added by the feature itself.

#include "client/base/Controller.h"

namespace client {

class RuneController : public Controller<RuneController> {
 public:
  explicit RuneController(ClientContext& ctx);
  const char* className() const override { return "RuneController"; }

  struct Model {};
  Model model;
};

}  // namespace client
