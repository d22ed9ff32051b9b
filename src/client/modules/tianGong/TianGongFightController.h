#pragma once
// The controller of the sky-palace camp battle. Registers its message handlers when made; their
// behaviour is added by the feature itself.

#include "client/base/Controller.h"

namespace client {

class TianGongFightController : public Controller<TianGongFightController> {
 public:
  explicit TianGongFightController(ClientContext& ctx);
  const char* className() const override { return "TianGongFightController"; }

  struct Model {};
  Model model;

 private:
  void registerAllProtocals();
};

}  // namespace client
