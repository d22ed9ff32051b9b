#pragma once
// The controller of the daily gifts and gift codes. Registers its message handlers when made; their
// behaviour is added by the feature itself.

#include "client/base/Controller.h"
#include "client/core/event/EventSystem.h"

namespace client {

class DailyGiftController : public Controller<DailyGiftController> {
 public:
  explicit DailyGiftController(ClientContext& ctx);
  const char* className() const override { return "DailyGiftController"; }

  // Asks for the daily gifts (24000); the answer fires GIFTS_NEW_SIGN when one can be claimed.
  void request24000();
  void response24000();

  struct Model {};
  Model model;
  // Private dispatcher of this feature's own event ids.
  EventSystem eventDispatcher;

 private:
  void registerAllProtocals();
};

}  // namespace client
