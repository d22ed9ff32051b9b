/*
 * Builds the shared widgets on demand and hands them out by reference. Each accessor makes its
 * widget once and returns the same one until dropAll, after which earlier references dangle and
 * the next call builds anew. The SharedWidgets object itself is owned by the context, where
 * sharedWidgets finds it or puts it.
 */
#include "client/modules/SharedWidgets.h"

#include <string>

#include "client/ClientContext.h"
#include "client/common/Alert.h"
#include "client/common/ChargeView.h"
#include "client/core/display/Display.h"
#include "client/modules/alertView/AlertView.h"
#include "client/modules/default/NewPlayerSetting.h"
#include "client/modules/help/HelpView.h"
#include "client/modules/recharge/RechargeController.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/modules/setting/GameSettings.h"
#include "client/utils/UITools.h"

namespace client {

SharedWidgets::SharedWidgets(ClientContext& ctx) : ctx_(ctx) {}

SharedWidgets::~SharedWidgets() { dropAll(); }

// Called for their side effect; a widget that exists already is kept as it is.
void SharedWidgets::makeAll() {
  alertView();
  chargeView();
  helpView();
  newPlayerSetting();
  gameSettings();
}

// The reverse of makeAll's order, so the first-open tips, whose services reach the item dialog, go
// before that dialog.
void SharedWidgets::dropAll() {
  gameSettings_.reset();
  newPlayerSetting_.reset();
  helpView_.reset();
  chargeView_.reset();
  alertView_.reset();
}

AlertView& SharedWidgets::alertView() {
  if (!alertView_)
    alertView_ = std::make_unique<AlertView>(layoutsOf(ctx_), uiToolsOf(ctx_), displayOf(ctx_).UI_UP_GROUP());
  return *alertView_;
}

ChargeView& SharedWidgets::chargeView() {
  if (!chargeView_) {
    // Capturing this local reference binds the callback to the context itself, so it stays valid
    // after this method returns and does not depend on `this`.
    ClientContext& ctx = ctx_;
    chargeView_ = std::make_unique<ChargeView>(layoutsOf(ctx_), uiToolsOf(ctx_), displayOf(ctx_).TOP_GROUP(),
                                               [&ctx] { RechargeController::getInstance(ctx).onEnter(); });
  }
  return *chargeView_;
}

HelpView& SharedWidgets::helpView() {
  if (!helpView_)
    helpView_ = std::make_unique<HelpView>(layoutsOf(ctx_), uiToolsOf(ctx_), displayOf(ctx_).UI_UP_GROUP(),
                                           textsToReadOf(ctx_), buildOf(ctx_));
  return *helpView_;
}

NewPlayerSetting& SharedWidgets::newPlayerSetting() {
  if (!newPlayerSetting_) {
    ClientContext& ctx = ctx_;
    // The last three services are callbacks, looked up at each call: a change of role is followed,
    // and the item dialog is made no earlier than it is asked for. The dialog callback holds
    // `this`, so it must not outlive this object.
    NewPlayerSetting::Services services{buildOf(ctx_),
                                        textsToReadOf(ctx_),
                                        settingsStoreOf(ctx_),
                                        [&ctx] {
                                          // Without a role in play the id is "0".
                                          const RoleVo* role = roleInPlay(ctx);
                                          return role ? role->uid : std::string("0");
                                        },
                                        [&ctx]() -> Alert& { return alertOf(ctx); },
                                        [this]() -> AlertView& { return alertView(); }};
    newPlayerSetting_ = std::make_unique<NewPlayerSetting>(std::move(services));
  }
  return *newPlayerSetting_;
}

GameSettings& SharedWidgets::gameSettings() {
  if (!gameSettings_)
    gameSettings_ = std::make_unique<GameSettings>(layoutsOf(ctx_), uiToolsOf(ctx_), audioOf(ctx_),
                                                   displayOf(ctx_).UI_UP_GROUP());
  return *gameSettings_;
}

void SharedWidgets::closeHelpPage() {
  // Tests the member instead of calling helpView(), which would make the page just to close it.
  if (helpView_) helpView_->onExit();
}

SharedWidgets& sharedWidgets(ClientContext& ctx) {
  // The cast gives null both when the context has no widgets and when it has another kind; in
  // either case a new set is installed.
  if (auto* widgets = dynamic_cast<SharedWidgets*>(ctx.featureWidgets())) return *widgets;
  auto made = std::make_unique<SharedWidgets>(ctx);
  // Taken before the move: ownership passes to the context, but the object stays at its address.
  SharedWidgets& widgets = *made;
  ctx.setFeatureWidgets(std::move(made));
  return widgets;
}

void installSharedWidgets(ClientContext& ctx) {
  SharedWidgets& widgets = sharedWidgets(ctx);
  ctx.installSharedWidgets();
  // Holds a reference, so the hook is valid as long as the context keeps these same widgets.
  ctx.closeHelpPageHook = [&widgets] { widgets.closeHelpPage(); };
}

}  // namespace client
