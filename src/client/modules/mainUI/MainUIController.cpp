#include "client/modules/mainUI/MainUIController.h"

#include "client/ClientContext.h"
#include "client/base/ModulesManager.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/default/NewPlayerSetting.h"
#include "client/modules/mainUI/MainUIView.h"

namespace client {

MainUIController::MainUIController(ClientContext& ctx) : Controller(ctx) {}

MainUIController::~MainUIController() = default;

void MainUIController::onEnter() {
  ctx().modules().closeAllView();
  if (!ctx().build().VARNOLT_EXAMINE) sharedWidgets(ctx()).newPlayerSetting().firstOpenHandler(7);
  if (!view_) {
    view_ = std::make_unique<MainUIView>(ctx());
  } else {
    view_->onEnter();
  }
  ctx().modules().addOpenList(view_.get());
}

void MainUIController::onExit() {
  if (view_) view_->onExit();
}

void MainUIController::showChat(const std::string& line) {
  if (view_) view_->insertChat(line);
}

void MainUIController::removeAllIcons() {
  if (view_) view_->removeAllIcons();
}

void MainUIController::onLogout() {
  removeAllIcons();
  ctx().globalConfig().LOGOUT_REQUEST_SIGN = false;
}

void MainUIController::onReconnected() { ctx().globalConfig().LOGOUT_REQUEST_SIGN = false; }

}  // namespace client
