#pragma once
// The controller of the cross-server peak arena. Registers its message handlers when made; their
// behaviour is added by the feature itself.

#include "client/base/Controller.h"

namespace client {

class PeakArenaController : public Controller<PeakArenaController> {
 public:
  explicit PeakArenaController(ClientContext& ctx);
  const char* className() const override { return "PeakArenaController"; }

  struct Model {};
  Model model;

 private:
  void registerAllProtocals();
};

}  // namespace client
