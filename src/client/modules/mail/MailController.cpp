#include "client/modules/mail/MailController.h"

#include "client/ClientContext.h"
#include "client/core/event/EventSystem.h"
#include "client/core/net/GameNet.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/mail/MailRecords.h"
#include "platform/net/MessageAdapter.h"

namespace client {

MailController::MailController(ClientContext& ctx) : Controller(ctx) {
  BIND_PROTOCAL(19001, response19001);
  registerAllProtocals();
}

void MailController::registerAllProtocals() { registerResponses({{19002, 19004}}); }

void MailController::request19001() { SendFmtToGame(19001, ""); }

void MailController::response19001() {
  // The mails themselves are the mailbox's to read; the count says whether any is pending.
  auto head = ReadRecord<MailListHead>();
  ctx().gameNet().adapter().skipCurrent();
  if (!head) return;
  ctx().globalEvents().Fire(head->count > 0 ? GlobalEventType::MAIL_NEW_SIGN : GlobalEventType::MAIL_NONE);
}

}  // namespace client
