#pragma once
// The controller of the team-fight hub. Registers its message handlers when made; their
// behaviour is added by the feature itself.

#include "client/base/Controller.h"
#include "client/core/event/EventSystem.h"

namespace client {

class TeamFightController : public Controller<TeamFightController> {
 public:
  explicit TeamFightController(ClientContext& ctx);
  const char* className() const override { return "TeamFightController"; }

  struct Model {};
  Model model;
  // Private dispatcher of this feature's own event ids.
  EventSystem eventDispatcher;
};

}  // namespace client
