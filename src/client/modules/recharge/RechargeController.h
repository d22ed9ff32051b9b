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

  // Asks VIP level and experience (28000); the answer writes them into the role record and fires
  // FIGURE_UPDATE.
  void request28000();
  void response28000();
  // Asks the top-up offers (29000).
  void request29000();
  // Opens the VIP privileges (the top-up feature's pager).
  void openVIP();
  int vip_times = 0;

  struct Model {};
  Model model;

 private:
  void registerAllProtocals();
};

}  // namespace client
