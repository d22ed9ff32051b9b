#pragma once
// The rebirth controller: soul, soaring and destiny.

#include "client/base/Controller.h"
#include "client/core/event/EventSystem.h"

namespace client {

class TurnLifeController : public Controller<TurnLifeController> {
 public:
  explicit TurnLifeController(ClientContext& ctx);
  const char* className() const override { return "TurnLifeController"; }

  // True when the next rebirth step's costs are all affordable (the rebirth feature computes it).
  bool isOperate() const { return operable; }
  bool operable = false;

  struct Model {};
  Model model;
  EventSystem eventDispatcher;
  engine::Node* timerNode = nullptr;

 private:
  void registerAllProtocals();
};

}  // namespace client
