#pragma once
// The controller of the world boss. Registers its message handlers when made; their
// behaviour is added by the feature itself.

#include "client/base/Controller.h"
#include "client/core/event/EventSystem.h"

namespace client {

class WorldBossController : public Controller<WorldBossController> {
 public:
  explicit WorldBossController(ClientContext& ctx);
  const char* className() const override { return "WorldBossController"; }

  // Asks for the world boss (31000).
  void request31000();

  struct Model {};
  Model model;
  // Private dispatcher of this feature's own event ids.
  EventSystem eventDispatcher;
  // Invisible node on the air layer carrying the timers.
  engine::Node* timerNode = nullptr;

 private:
  void registerAllProtocals();
};

}  // namespace client
