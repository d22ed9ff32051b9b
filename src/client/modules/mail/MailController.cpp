#include "client/modules/mail/MailController.h"

namespace client {

MailController::MailController(ClientContext& ctx) : Controller(ctx) { registerAllProtocals(); }

void MailController::registerAllProtocals() { registerResponses({{19001, 19004}}); }

}  // namespace client
