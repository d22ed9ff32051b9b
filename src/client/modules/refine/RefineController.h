#pragma once
// The controller of refining (made on first use of the refining screen). Registers its message handlers when
// made; their behaviour is added by the feature itself.

#include "client/base/Controller.h"
#include "client/core/event/EventSystem.h"

namespace client {

class RefineController : public Controller<RefineController> {
 public:
  explicit RefineController(ClientContext& ctx);
  const char* className() const override { return "RefineController"; }

  struct Model {};
  Model model;
  // Private dispatcher of this feature's own event ids.
  EventSystem eventDispatcher;
};

}  // namespace client
