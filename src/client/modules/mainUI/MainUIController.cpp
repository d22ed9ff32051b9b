/*
 * Opens the main screen and keeps its one view for later entries. Calls from other features pass
 * through to the view and do nothing until the first entry has made it.
 */
#include "client/modules/mainUI/MainUIController.h"

#include "client/base/ModulesManager.h"
#include "client/core/BuildSettings.h"
#include "client/core/GlobalFlags.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/default/NewPlayerSetting.h"
#include "client/modules/mainUI/MainUIView.h"

namespace client {

MainUIController::MainUIController(ClientContext& ctx) : Controller(ctx) {}

MainUIController::~MainUIController() = default;

void MainUIController::onEnter() {
  modulesOf(ctx()).closeAllView();
  if (!buildOf(ctx()).VARNOLT_EXAMINE) sharedWidgets(ctx()).newPlayerSetting().firstOpenHandler(7);
  // The view's constructor ends with its own onEnter(), so a new view is not entered a second time
  // here.
  if (!view_) {
    view_ = std::make_unique<MainUIView>(ctx());
  } else {
    view_->onEnter();
  }
  modulesOf(ctx()).addOpenList(view_.get());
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
  // The view sends its entry requests only while this flag is false, then sets it.
  globalConfigOf(ctx()).LOGOUT_REQUEST_SIGN = false;
}

void MainUIController::onReconnected() { globalConfigOf(ctx()).LOGOUT_REQUEST_SIGN = false; }

}  // namespace client
