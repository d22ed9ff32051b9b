/*
 * Forwards the login screens' requests to services found through the client context, so the object
 * itself keeps no more than the context reference and one flag. Text and name tables are loaded on
 * demand before they are handed out.
 */
#include "client/modules/login/LoginWidgets.h"

#include "client/ClientContext.h"
#include "client/config/Config.h"
#include "client/core/ports/AlertService.h"
#include "client/language/TextTables.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/default/NewPlayerSetting.h"
#include "client/modules/login/LoginController.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/widgets/WidgetContext.h"

namespace client {

LoginWidgets& LoginWidgets::of(ClientContext& ctx) { return LoginController::getInstance(ctx).widgets(); }

engine::WidgetContext LoginWidgets::widgetContext() const { return widgetContextOf(ctx_); }

platform::SettingsStore& LoginWidgets::settings() { return settingsStoreOf(ctx_); }

UITools& LoginWidgets::tools() { return uiToolsOf(ctx_); }

Message* LoginWidgets::messageQueue() const { return &messageOf(ctx_); }

void LoginWidgets::showMsg(const std::string& text) {
  // From here on messages() returns the queue instead of null; the flag is never reset.
  shownMessage_ = true;
  messageOf(ctx_).showMsg(text);
}

void LoginWidgets::showNotice(const std::string& text) {
  AlertRequest request;
  request.text = text;
  request.confirmOnly = true;
  request.confirmTitle = "确 认";
  alertsOf(ctx_).showAlert(std::move(request));
}

void LoginWidgets::firstOpenHandler(int tipId) {
  // The tip needs the shared dialog; a client on the recording seam shows none.
  sharedWidgets(ctx_).newPlayerSetting().firstOpenHandler(tipId);
}

const TextTables& LoginWidgets::texts() {
  // A missing login_lang table is taken as the sign that the tables are not loaded yet; they are
  // looked up again after loading.
  if (!textsOf(ctx_).has("login_lang")) ctx_.loadTables();
  return textsOf(ctx_);
}

const config::NameTables& LoginWidgets::names() {
  // An empty NameCommon plays the same part for the names.
  if (configOf(ctx_).Names().NameCommon().empty()) ctx_.loadTables();
  return configOf(ctx_).Names();
}

}  // namespace client
