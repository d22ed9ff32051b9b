#pragma once
// The chat controller. The core opens chat when the loading bar completes and
// cleans it at logout.

#include <string>

#include "client/base/Controller.h"

namespace client {

class ChatController : public Controller<ChatController> {
 public:
  explicit ChatController(ClientContext& ctx);
  const char* className() const override { return "ChatController"; }

  // Opens the chat view and asks for the history once per login.
  void onEnter() override;
  // Asks for the chat history again after a re-login.
  void onReconnected() override;
  // Opens chat when the game scene shows; logout cleans it.
  void onGameShown() override { onEnter(); }
  void onLogout() override { clean(); }
  // Asks for the chat history (11001) when not asked since the login and chat is on.
  void request11001();
  // Clears the per-login mark, switches cross-server chat off and hides the chat.
  void clean();
  // Chat switched back on: once the chat was opened, its history is asked again.
  void openChatSettings();
  // The fight settings switched chat on or off.
  void setChatOpen(bool open) { is_chat_open = open; }
  // The hidden debug commands typed into the chat box; true when `text` is one, which is then
  // handled here and never sent. Only while `debugCommands` is on (debug builds).
  bool isCheat(const std::string& text);

  struct Model {};
  Model model;
  bool is_chat_open = true;
  bool is_cross_chat_open = false;
  bool oneTimeSign = false;
  // The debug commands are a debug build's: a release build sends such a text as any other.
#ifdef NDEBUG
  bool debugCommands = false;
#else
  bool debugCommands = true;
#endif
  bool frameStats = false;

 private:
  void registerAllProtocals();
  bool entered_ = false;  // the chat was entered (the game showed) in this run
};

}  // namespace client
