#pragma once
// The controller of the rankings. Registers its message handlers when made; their
// behaviour is added by the feature itself.

#include "client/base/Controller.h"
#include "client/core/event/EventSystem.h"

namespace client {

class RankController : public Controller<RankController> {
 public:
  explicit RankController(ClientContext& ctx);
  const char* className() const override { return "RankController"; }

  struct Model {};
  Model model;
  // Private dispatcher of this feature's own event ids.
  EventSystem eventDispatcher;

 private:
  void registerAllProtocals();
};

}  // namespace client
