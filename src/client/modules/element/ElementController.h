#pragma once
// The controller of the elements. Registers its message handlers when made; their
// behaviour is added by the feature itself.

#include "client/base/Controller.h"

namespace client {

class ElementController : public Controller<ElementController> {
 public:
  explicit ElementController(ClientContext& ctx);
  const char* className() const override { return "ElementController"; }

  struct Model {};
  Model model;

 private:
  void registerAllProtocals();
};

}  // namespace client
