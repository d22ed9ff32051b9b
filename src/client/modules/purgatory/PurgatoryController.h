#pragma once
// The controller of purgatory and the demon towers. Registers its message handlers when made; their
// behaviour is added by the feature itself.

#include "client/base/Controller.h"

namespace client {

class PurgatoryController : public Controller<PurgatoryController> {
 public:
  explicit PurgatoryController(ClientContext& ctx);
  const char* className() const override { return "PurgatoryController"; }

  // After every hang-up fight: a queued purgatory boss fight is over.
  void refreshCopy() { boss_fight = false; }
  bool boss_fight = false;

  struct Model {};
  Model model;

 private:
  void registerAllProtocals();
};

}  // namespace client
