#pragma once
// The controller of the magic treasure. Registers its message handlers when made; their
// behaviour is added by the feature itself.

#include "client/base/Controller.h"

namespace client {

class MagicJewelController : public Controller<MagicJewelController> {
 public:
  explicit MagicJewelController(ClientContext& ctx);
  const char* className() const override { return "MagicJewelController"; }

  struct Model {};
  Model model;

 private:
  void registerAllProtocals();
};

}  // namespace client
