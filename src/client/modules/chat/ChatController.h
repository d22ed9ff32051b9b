#pragma once
// The chat controller. The core opens chat when the loading bar completes and
// cleans it at logout.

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

  struct Model {};
  Model model;
  bool is_chat_open = true;
  bool is_cross_chat_open = false;
  bool oneTimeSign = false;

 private:
  void registerAllProtocals();
};

}  // namespace client
