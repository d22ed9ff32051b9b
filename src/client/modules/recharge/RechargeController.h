#pragma once
// The top-up controller.

#include "client/base/Controller.h"

namespace client {

class RechargeController : public Controller<RechargeController> {
 public:
  explicit RechargeController(ClientContext& ctx);
  const char* className() const override { return "RechargeController"; }

  // Opens the top-up screen and asks for the list of offers (29000).
  void onEnter() override;

  struct Model {};
  Model model;

 private:
  void registerAllProtocals();
};

}  // namespace client
