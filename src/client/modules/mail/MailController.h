#pragma once
// The mail: the list (19001), deleting (19002) and collecting (19003) a mail,
// and the push of a new mail (19004). The main screen's mail icon follows the
// list through MAIL_NEW_SIGN and MAIL_NONE; the mailbox shows the mails.

#include <memory>

#include "client/base/Controller.h"
#include "client/modules/mail/MailRecords.h"

namespace client {

class MailView;

class MailController : public Controller<MailController> {
 public:
  explicit MailController(ClientContext& ctx);
  ~MailController() override;
  const char* className() const override { return "MailController"; }

  // Opens the mailbox (made on first use); every opening asks the list.
  void onEnter() override;
  // Closes the mailbox when it exists.
  void onExit() override;

  void request19001();
  void request19002(int mailId);
  void request19003(int mailId);
  // The list: the mailbox (shown or hidden) follows it; mails while the mailbox is not on screen fire
  // MAIL_NEW_SIGN, an empty list MAIL_NONE.
  void response19001(const MailListAnswer& answer);
  void response19002(const MailResult& answer);
  void response19003(const MailResult& answer);
  void response19004(const MailResult& pushed);

  MailView* view() const { return view_.get(); }
  struct Model {};
  Model model;

 private:
  void showResult(int code);
  std::unique_ptr<MailView> view_;
};

}  // namespace client
