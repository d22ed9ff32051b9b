#pragma once
// The controller of the pets (war souls). Registers its message handlers when made; their
// behaviour is added by the feature itself.

#include "client/base/Controller.h"
#include "client/core/event/EventSystem.h"

namespace client {

class PetController : public Controller<PetController> {
 public:
  explicit PetController(ClientContext& ctx);
  const char* className() const override { return "PetController"; }

  static constexpr int kOpenLevel = 15;

  // Asks the pet list (22001).
  void request22001();
  // Puts the bag item (id, server id, platform id) on pet `petId` (22005); the item joins the changed
  // pet equipment, so it is no longer offered as a better item.
  void request22005(int petId, int id, int serverId, int platId);
  // The menu's pet tab: true (refused, after telling why) below role level 15.
  bool enterFromMenu();

  struct Model {};
  Model model;
  // Private dispatcher of this feature's own event ids.
  EventSystem eventDispatcher;

 private:
  void registerAllProtocals();
};

}  // namespace client
