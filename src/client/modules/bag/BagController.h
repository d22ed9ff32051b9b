#pragma once
// The bag controller: the item lists by location. The first item list of a
// login reports the loading step.

#include "client/base/Controller.h"
#include "client/core/event/EventSystem.h"

namespace client {

class BagController : public Controller<BagController> {
 public:
  explicit BagController(ClientContext& ctx);
  const char* className() const override { return "BagController"; }

  // Asks for the item list of `location` (1 worn, 2 bag, 3 pets).
  void request15001(int location);
  void response15001();
  // The next item list is the first one of a login again.
  void onLogout() override { oneTimeSign = false; }

  struct Model {};
  Model model;
  EventSystem eventDispatcher;
  engine::Node* timerNode = nullptr;
  bool oneTimeSign = false;

 private:
  void registerAllProtocals();
};

}  // namespace client
