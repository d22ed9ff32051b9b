/*
 * Forwards opening and closing to a notice view that, once created, lives as long as the
 * controller.
 */
#include "client/modules/loginNotice/LoginNoticeController.h"

#include "client/modules/loginNotice/LoginNoticeView.h"

namespace client {

LoginNoticeController::LoginNoticeController(ClientContext& ctx) : Controller(ctx) { registerAllProtocals(); }

LoginNoticeController::~LoginNoticeController() = default;

void LoginNoticeController::registerAllProtocals() {}

void LoginNoticeController::onEnter() {
  if (!view_) {
    view_ = std::make_unique<LoginNoticeView>(ctx());
    // The view's constructor has already called its own onEnter.
    return;
  }
  view_->onEnter();
}

void LoginNoticeController::onExit() {
  if (view_) view_->onExit();
}

}  // namespace client
