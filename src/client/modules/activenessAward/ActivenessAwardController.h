#pragma once
// The controller of the activeness awards. Registers its message handlers when made; their
// behaviour is added by the feature itself.

#include "client/base/Controller.h"

namespace client {

class ActivenessAwardController : public Controller<ActivenessAwardController> {
 public:
  explicit ActivenessAwardController(ClientContext& ctx);
  const char* className() const override { return "ActivenessAwardController"; }

  // Asks the activeness state (34001); the answer fires UPDATE_DAILY_DO with whether a box can be claimed.
  void getActiveData();
  void response34001();

  struct Model {};
  Model model;

 private:
  void registerAllProtocals();
};

}  // namespace client
