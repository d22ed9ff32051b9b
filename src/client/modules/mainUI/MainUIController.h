#pragma once
// The main-screen controller: tab 1 of the bottom menu. Its view, made once
// per run, shows the role bar, the feature buttons, the activity icon row
// and the chat strip. No messages of its own.

#include <memory>
#include <string>

#include "client/base/Controller.h"

namespace client {

class MainUIView;

class MainUIController : public Controller<MainUIController> {
 public:
  explicit MainUIController(ClientContext& ctx);
  ~MainUIController() override;
  const char* className() const override { return "MainUIController"; }
  // Logout removes the main screen's icons after the maps are cleaned.
  int hookPlace(ControllerHook hook) const override { return hook == ControllerHook::Logout ? 5 : kAnyPlace; }

  // Closes the open screens, builds the main screen on the first call (else enters it again)
  // and records it as open.
  void onEnter() override;
  // Leaves the main screen (nothing before it exists).
  void onExit() override;
  // Hands a chat line (rich text) to the chat strip; dropped before the screen exists.
  void showChat(const std::string& line);
  // Removes every activity icon with its badge; nothing before the main screen exists.
  void removeAllIcons();

  // Logout empties the icon row; the next login's first entry asks the states again.
  void onLogout() override;
  // A re-login after a reconnect asks the states again at the next entry.
  void onReconnected() override;

  // The main screen, or nullptr before its first opening.
  MainUIView* view() const { return view_.get(); }

  struct Model {};
  Model model;

 private:
  std::unique_ptr<MainUIView> view_;
};

}  // namespace client
