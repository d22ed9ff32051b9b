#pragma once
// The controller of smelting and forging of artifacts. Registers its message handlers when made; their
// behaviour is added by the feature itself.

#include "client/base/Controller.h"

namespace client {

class EquipFireController : public Controller<EquipFireController> {
 public:
  explicit EquipFireController(ClientContext& ctx);
  const char* className() const override { return "EquipFireController"; }

  struct Model {};
  Model model;
  // Invisible nodes on the air layer carrying the timers.
  engine::Node* timerNode1 = nullptr;
  engine::Node* timerNode2 = nullptr;

 private:
  void registerAllProtocals();
};

}  // namespace client
