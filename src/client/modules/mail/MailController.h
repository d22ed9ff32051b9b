#pragma once
// The controller of the mail. Registers its message handlers when made; their
// behaviour is added by the feature itself.

#include "client/base/Controller.h"

namespace client {

class MailController : public Controller<MailController> {
 public:
  explicit MailController(ClientContext& ctx);
  const char* className() const override { return "MailController"; }

  struct Model {};
  Model model;

 private:
  void registerAllProtocals();
};

}  // namespace client
