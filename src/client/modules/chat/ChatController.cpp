#include "client/modules/chat/ChatController.h"

#include "client/ClientContext.h"

namespace client {

ChatController::ChatController(ClientContext& ctx) : Controller(ctx) {
  registerAllProtocals();
  is_chat_open = true;
}

void ChatController::registerAllProtocals() { registerResponses({{11000, 11002}}); }

void ChatController::onEnter() { request11001(); }

void ChatController::onReconnected() {
  oneTimeSign = false;
  request11001();
}

void ChatController::request11001() {
  if (oneTimeSign || !is_chat_open) return;
  SendFmtToGame(11001, "");
  oneTimeSign = true;
}

void ChatController::clean() {
  oneTimeSign = false;
  is_cross_chat_open = false;
}

}  // namespace client
