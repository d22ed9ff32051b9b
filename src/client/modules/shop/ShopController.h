#pragma once
// The controller of the shop. Registers its message handlers when made; their
// behaviour is added by the feature itself.

#include "client/base/Controller.h"

namespace client {

class ShopController : public Controller<ShopController> {
 public:
  explicit ShopController(ClientContext& ctx);
  const char* className() const override { return "ShopController"; }

  struct Model {};
  Model model;

 private:
  void registerAllProtocals();
};

}  // namespace client
