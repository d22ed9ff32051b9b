#pragma once
// The controller of the timed activities. Registers its message handlers when made; their
// behaviour is added by the feature itself.

#include "client/base/Controller.h"
#include "client/core/event/EventSystem.h"

namespace client {

class ActivityController : public Controller<ActivityController> {
 public:
  explicit ActivityController(ClientContext& ctx);
  const char* className() const override { return "ActivityController"; }

  struct Model {};
  Model model;
  // Private dispatcher of this feature's own event ids.
  EventSystem eventDispatcher;

 private:
  void registerAllProtocals();
};

}  // namespace client
