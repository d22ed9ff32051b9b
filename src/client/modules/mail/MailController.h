#pragma once
// The controller of the mail. The main screen asks the mail list when it is
// built; the mailbox itself is the mail feature's.

#include "client/base/Controller.h"

namespace client {

class MailController : public Controller<MailController> {
 public:
  explicit MailController(ClientContext& ctx);
  const char* className() const override { return "MailController"; }

  // Asks for the mail list (19001); the answer fires MAIL_NEW_SIGN when it holds mail, MAIL_NONE when empty.
  void request19001();
  void response19001();

  struct Model {};
  Model model;

 private:
  void registerAllProtocals();
};

}  // namespace client
