/*
 * Sends the mail requests and routes their answers. A list answer goes to the mailbox view and to
 * the global events behind the mail icon. A delete or collect that succeeds edits no rows here but
 * asks for the list again, so the view changes through the list answer.
 */
#include "client/modules/mail/MailController.h"

#include "client/core/event/EventSystem.h"
#include "client/language/TextTables.h"
#include "client/modules/mail/MailEvents.h"
#include "client/modules/mail/MailView.h"
#include "client/utils/Message.h"

namespace client {

MailController::MailController(ClientContext& ctx) : Controller(ctx) {
  // MailListAnswer has a single message id, so none is named; MailResult serves three ids, so each
  // of its handlers names its own.
  on(&MailController::response19001);
  on<19002>(&MailController::response19002);
  on<19003>(&MailController::response19003);
  on<19004>(&MailController::response19004);
}

MailController::~MailController() = default;

void MailController::onEnter() {
  if (!view_) view_ = std::make_unique<MailView>(ctx());
  view_->onEnter();
}

void MailController::onExit() {
  if (view_) view_->onExit();
}

void MailController::request19001() { send(MailListAsk{}); }
void MailController::request19002(int mailId) { send<19002>(MailIdRequest{mailId}); }
void MailController::request19003(int mailId) { send<19003>(MailIdRequest{mailId}); }

void MailController::response19001(const MailListAnswer& answer) {
  if (view_) view_->refresh(answer.mails);
  EventSystem& events = globalEventsOf(ctx());
  if (answer.mails.empty()) {
    events.fire(GlobalEventType::MAIL_NONE);
  } else if (!view_ || !view_->isShown()) {
    events.fire(GlobalEventType::MAIL_NEW_SIGN);
  }
}

void MailController::showResult(int code) {
  // A code without a text of its own falls back to the text of code 0.
  std::string_view text = textsOf(ctx()).result("mail_lang", "result", code);
  messageOf(ctx()).showMsg(
      std::string(text.empty() ? textsOf(ctx()).result("mail_lang", "result", 0) : text));
}

void MailController::response19002(const MailResult& answer) {
  showResult(answer.result);
  if (answer.result == 1) request19001();
}

void MailController::response19003(const MailResult& answer) {
  // Unlike a delete, a successful collect shows no message; the fresh list is what the player
  // sees.
  if (answer.result == 1) return request19001();
  showResult(answer.result);
}

void MailController::response19004(const MailResult&) {
  // The push carries no mail, so the icon alone is told; the mail itself comes with the next list.
  globalEventsOf(ctx()).fire(GlobalEventType::MAIL_NEW_SIGN);
}

}  // namespace client
