#pragma once
// The controller of the gems. Registers its message handlers when made; their
// behaviour is added by the feature itself.

#include "client/base/Controller.h"

namespace client {

class GemController : public Controller<GemController> {
 public:
  explicit GemController(ClientContext& ctx);
  const char* className() const override { return "GemController"; }

  struct Model {};
  Model model;

 private:
  void registerAllProtocals();
};

}  // namespace client
