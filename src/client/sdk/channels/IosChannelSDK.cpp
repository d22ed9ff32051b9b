/*
 * Drives any iOS channel from its IosChannel row. Login values arrive by position in onLogin, go
 * into ClientCfg, and are read back by loginGame for the game server and by charge for the payment
 * record. Logging out either waits for the SDK's callback or drops the session directly, as the
 * row says. setCallBack must come before login, and the adapter must outlive the callbacks, which
 * hold `this`.
 */
#include "client/sdk/channels/IosChannelSDK.h"

#include "client/core/BuildSettings.h"
#include "client/core/ports/LoginPort.h"
#include "client/sdk/SDKWords.h"
#include "client/sdk/channels/BridgeText.h"
#include "client/sdk/channels/IosPayRecord.h"
#include "support/Console.h"

namespace client {

IosChannelSDK::IosChannelSDK(ClientContext& ctx, const IosChannel& channel)
    : channel_(channel), steps_(ctx), name_(channel.name) {}

// Row 2001 always gives 2001; row 2002 gives whatever the build settings carry.
int IosChannelSDK::channel_id() const {
  return channel_.fixedChannelId ? channel_.id : buildOf(steps_.ctx()).VARNOLT_SDK_CHANNEL_ID;
}

void IosChannelSDK::setCallBack() {
  // Stays an empty callback for a row without one, so the login and charge callbacks keep their
  // places.
  platform::BridgeCallback logout;
  if (channel_.logoutCallback) logout = [this](const platform::BridgeArgs& values) { onLogout(values); };
  steps_.iosSdk().setCallback([this](const platform::BridgeArgs& values) { onLogin(values); },
                              std::move(logout), [this](const platform::BridgeArgs&) { onCharge(); });
}

void IosChannelSDK::login() { steps_.iosSdk().login(); }

void IosChannelSDK::showCenter() {
  if (channel_.userCentre) steps_.iosSdk().showCenter();
}

void IosChannelSDK::loginGame() {
  if (!isLogin_) {
    steps_.gameLogout();
    login();
    return;
  }
  std::vector<std::string> fields;
  // The order of messageValues is the order on the wire. A value that ClientCfg lacks is sent as
  // an empty text, so the later ones do not move up.
  for (LoginValue value : channel_.messageValues)
    fields.push_back(readLoginValue(steps_.cfg(), value).value_or(""));
  fields.push_back(std::to_string(channel_id()));
  loginPortOf(steps_.ctx()).requestChannel(channel_.loginMessage, fields);
}

// Does not log the game out; callers do that themselves. Setting the first-login flag makes the
// next successful login stop after storing its values instead of connecting.
void IosChannelSDK::dropSession() {
  for (LoginValue value : channel_.loginValues) clearLoginValue(steps_.cfg(), value);
  clearLoginValue(steps_.cfg(), channel_.clearedOnLogout);
  steps_.setFirstLogin();
  isLogin_ = false;
}

void IosChannelSDK::logout() {
  switch (channel_.logout) {
    // Nothing is dropped yet: the session stays until onLogout hears of success.
    case IosLogout::SwitchAccount:
      steps_.iosSdk().switchAccount();
      break;
    case IosLogout::SdkLogout:
      steps_.iosSdk().logout();
      break;
    case IosLogout::DropSession:
      steps_.gameLogout();
      dropSession();
      login();
      break;
    case IosLogout::DropThenSwitch:
      steps_.gameLogout();
      steps_.iosSdk().switchAccount();
      dropSession();
      login();
      break;
    // No login() here, unlike the case above, so the player has to start the next one.
    case IosLogout::DropThenSwitchClosed:
      steps_.gameLogout();
      dropSession();
      steps_.iosSdk().switchAccount();
      break;
  }
}

void IosChannelSDK::onLogin(const platform::BridgeArgs& values) {
  bool success = !values.empty() && bridgeText(values[0]) == "success";
  // A success that lacks one of the channel's values is no usable login.
  std::vector<std::string> texts;
  // values[0] is the result, so login value i sits at i + 1. A channel with three values needs
  // four entries; with only three, i = 2 finds nothing and the login fails.
  for (std::size_t i = 0; success && i < channel_.loginValues.size(); ++i) {
    auto text = i + 1 < values.size() ? bridgeText(values[i + 1]) : std::nullopt;
    if (!text) {
      console::print(name_ + ": login answer without its values");
      success = false;
    } else {
      // Collected first and stored after the loop, so an incomplete answer leaves ClientCfg
      // untouched.
      texts.push_back(std::move(*text));
    }
  }
  if (!success) {
    steps_.showMsg(SDKWords[0]);
    steps_.later([this] { login(); });
    return;
  }
  for (std::size_t i = 0; i < texts.size(); ++i)
    storeLoginValue(steps_.cfg(), channel_.loginValues[i], texts[i]);
  isLogin_ = true;
  // Taken before the loginConnects test, so the flag is cleared even for a channel that never
  // connects by itself.
  bool first = steps_.takeFirstLogin();
  if (first || !channel_.loginConnects) return;
  steps_.connectGame();
}

// On failure the session is kept and only a message appears. On success the game logout comes
// first, then the values are cleared, and the login reopens if the row allows it.
void IosChannelSDK::onLogout(const platform::BridgeArgs& values) {
  if (values.empty() || bridgeText(values[0]) != "success") {
    steps_.showMsg(SDKWords[2]);
    return;
  }
  steps_.gameLogout();
  dropSession();
  if (channel_.logoutReopensLogin) login();
}

void IosChannelSDK::onCharge() {
  if (channel_.chargeShowsDone) steps_.showMsg(SDKWords[1]);
}

// The third argument is ignored. Without a role record the payment cannot name its buyer, so no
// SDK call is made.
void IosChannelSDK::charge(double price, int offerId, std::optional<int>) {
  auto role = steps_.payingRole();
  if (!role) {
    console::print(name_ + ": no role record, nothing bought");
    return;
  }
  const ClientCfg& cfg = steps_.cfg();
  // Filled by position, so the order must match PayOrder's members. The server name and uid fall
  // back to empty texts.
  PayOrder order{price,
                 offerId,
                 *role,
                 cfg.account_id,
                 cfg.serverIdText(),
                 cfg.server_name.value_or(""),
                 cfg.uid.value_or(""),
                 steps_.unixNow(),
                 channel_id()};
  steps_.iosSdk().charge(iosPayRecord(channel_, order));
}

}  // namespace client
