#include "client/modules/chat/ChatController.h"

#include "client/ClientContext.h"
#include "client/modules/fight/FightController.h"

namespace client {

ChatController::ChatController(ClientContext& ctx) : Controller(ctx) {
  registerAllProtocals();
  is_chat_open = true;
}

void ChatController::registerAllProtocals() { registerResponses({{11000, 11002}}); }

void ChatController::onEnter() {
  entered_ = true;
  request11001();
}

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

void ChatController::openChatSettings() {
  if (!entered_) return;
  oneTimeSign = false;
  request11001();
}

bool ChatController::isCheat(const std::string& text) {
  static constexpr const char* kPrefix = "@dev";
  if (!debugCommands || text.find(kPrefix) == std::string::npos) return false;
  if (text == "@devfps") frameStats = true;
  if (text == "@devnofps") frameStats = false;
  if (text == "@devkill") FightController::getInstance(ctx()).kill_open = true;
  return true;
}

}  // namespace client
