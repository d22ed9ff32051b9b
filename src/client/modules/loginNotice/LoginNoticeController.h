#pragma once
// The controller of the login notice window: makes the window on the first
// opening and shows it again on later ones. No messages of its own.

#include <memory>

#include "client/base/Controller.h"

namespace client {

class LoginNoticeView;

class LoginNoticeController : public Controller<LoginNoticeController> {
 public:
  explicit LoginNoticeController(ClientContext& ctx);
  ~LoginNoticeController() override;
  const char* className() const override { return "LoginNoticeController"; }

  // The first call makes the window (which renders the notice); later calls show it as rendered.
  void onEnter() override;
  // Hides the window when it exists.
  void onExit() override;

  LoginNoticeView* view() const { return view_.get(); }

  struct Model {};
  Model model;

 private:
  void registerAllProtocals();
  std::unique_ptr<LoginNoticeView> view_;
};

}  // namespace client
