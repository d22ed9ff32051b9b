#pragma once
// The controller of the escort of goods. Registers its message handlers when made; their
// behaviour is added by the feature itself.

#include "client/base/Controller.h"

namespace client {

class EscortGoodsController : public Controller<EscortGoodsController> {
 public:
  explicit EscortGoodsController(ClientContext& ctx);
  const char* className() const override { return "EscortGoodsController"; }

  struct Model {};
  Model model;
};

}  // namespace client
