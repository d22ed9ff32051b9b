#pragma once
// What the login screens and the channel adapters borrow from the client's
// shared widgets: the floating messages, the dialog, the button tools, the
// texts and the role names. A thin front over the context's own, owned by the
// login controller.

#include <string>

#include "client/config/NameTables.h"
#include "client/language/TextTables.h"
#include "engine/widgets/WidgetContext.h"

namespace platform {
class SettingsStore;
}  // namespace platform

namespace client {

class ClientContext;
class Message;
class UITools;

class LoginWidgets {
 public:
  explicit LoginWidgets(ClientContext& ctx) : ctx_(ctx) {}
  LoginWidgets(const LoginWidgets&) = delete;
  LoginWidgets& operator=(const LoginWidgets&) = delete;

  // The login controller's widgets of `ctx`.
  static LoginWidgets& of(ClientContext& ctx);

  engine::WidgetContext widgetContext() const;
  // The client's settings store (one kept in memory when the client was given none).
  platform::SettingsStore& settings();
  UITools& tools();
  // Queues a floating message.
  void showMsg(const std::string& text);
  // The floating-message queue once this front showed a message; nullptr before.
  Message* messages() const { return shownMessage_ ? messageQueue() : nullptr; }
  // A dialog with the title "提  示" and the one button "确 认", which only closes it.
  void showNotice(const std::string& text);
  // Shows first-open tip `tipId` when due; only where the client's shared widgets are installed.
  void firstOpenHandler(int tipId);
  // The text tables (loaded on first use if the client has not loaded them yet).
  const TextTables& texts();
  const config::NameTables& names();

 private:
  Message* messageQueue() const;

  ClientContext& ctx_;
  bool shownMessage_ = false;
};

}  // namespace client
