#pragma once
// The controller of purgatory and the demon towers. Registers its message handlers when made; their
// behaviour is added by the feature itself.

#include "client/base/Controller.h"

namespace client {

class PurgatoryController : public Controller<PurgatoryController> {
 public:
  explicit PurgatoryController(ClientContext& ctx);
  const char* className() const override { return "PurgatoryController"; }

  struct Model {};
  Model model;

 private:
  void registerAllProtocals();
};

}  // namespace client
