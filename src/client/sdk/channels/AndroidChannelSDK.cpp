/*
 * Keeps an Android channel's login state in isLogin_ and the login values held in ClientCfg.
 * Requests leave through the activity, and the answers come back into onLogin, onSwitch and
 * onLogout, which first reduce the payload to success or failure. A successful login stores its
 * values and then either stops at the first-login flag or connects; loginGame turns the stored
 * values into the login message. setCallBack has to run before login, or the answer finds no
 * handler here.
 */
#include "client/sdk/channels/AndroidChannelSDK.h"

#include "client/sdk/SDKWords.h"
#include "client/sdk/channels/BridgeText.h"

namespace client {
namespace {

constexpr const char* kSwitchFailed = "无法切换账号";

const char* fieldName(LoginValue value) {
  switch (value) {
    case LoginValue::account_id:
      return "account_id";
    case LoginValue::uid:
      return "uid";
    case LoginValue::token:
      return "token";
    case LoginValue::sid:
      return "sid";
    case LoginValue::session_id:
      return "session_id";
    case LoginValue::sessionId:
      return "sessionId";
    case LoginValue::cid:
      return "cid";
    case LoginValue::gid:
      return "gid";
    case LoginValue::uname:
      return "uname";
  }
  // Reached only by a value that has no case above.
  return "";
}

// The callback's JSON record; an empty record when the SDK sent something else.
platform::Json payloadOf(const platform::BridgeArgs& values) {
  if (values.empty() || !values[0].is_string()) return platform::Json::object();
  auto parsed = platform::parseJson(values[0].get_ref<const std::string&>());
  if (!parsed || !parsed->is_object()) return platform::Json::object();
  return *parsed;
}

// An empty optional never equals a text, so a payload without `result`, or the empty record from
// payloadOf, counts as a failure.
bool succeeded(const platform::Json& payload) { return bridgeField(payload, "result") == "success"; }

}  // namespace

AndroidChannelSDK::AndroidChannelSDK(ClientContext& ctx, std::string name, std::vector<LoginValue> stored)
    : steps_(ctx), name_(std::move(name)), stored_(std::move(stored)) {}

void AndroidChannelSDK::setCallBack() {
  // The lambdas hold `this`, so the adapter must outlive the bridge's use of them.
  steps_.activity().setCallBack([this](const platform::BridgeArgs& values) { onLogin(values); },
                                [this](const platform::BridgeArgs& values) { onSwitch(values); },
                                [this](const platform::BridgeArgs& values) { onLogout(values); });
}

void AndroidChannelSDK::login() { steps_.activity().gameLogin(); }

// The values are checked apart from isLogin_, because a failed login clears `sid` without
// resetting isLogin_.
void AndroidChannelSDK::loginGame() {
  if (!isLogin_) {
    steps_.gameLogout();
    login();
  } else if (holdsLoginValues()) {
    sendLoginMessage();
  } else {
    login();
  }
}

void AndroidChannelSDK::dropSession() {
  steps_.gameLogout();
  for (LoginValue value : stored_) clearLoginValue(steps_.cfg(), value);
  isLogin_ = false;
}

void AndroidChannelSDK::onLogin(const platform::BridgeArgs& values) {
  platform::Json payload = payloadOf(values);
  if (!succeeded(payload)) {
    steps_.cfg().sid.reset();
    onLoginFailed(payload);
    // Waits for the next tick, so the login is not reopened from inside its own callback.
    steps_.later([this] { login(); });
    return;
  }
  // Every value comes from this login: one the SDK left out is not kept from an earlier one.
  for (LoginValue value : stored_) {
    if (auto text = bridgeField(payload, fieldName(value))) {
      storeLoginValue(steps_.cfg(), value, *text);
    } else {
      clearLoginValue(steps_.cfg(), value);
    }
  }
  // Set before connecting, so that a loginGame following the connection finds the session.
  isLogin_ = true;
  // Reading the flag also clears it: a login that finds it set stops here, and the next successful
  // one connects.
  if (steps_.takeFirstLogin()) return;
  steps_.connectGame();
}

void AndroidChannelSDK::onSwitch(const platform::BridgeArgs& values) {
  if (!succeeded(payloadOf(values))) {
    steps_.showMsg(kSwitchFailed);
    steps_.later([this] { login(); });
    return;
  }
  // Unlike onLogout, this leaves the first-login flag alone, so with the flag clear the new
  // account's login connects at once.
  dropSession();
  login();
}

void AndroidChannelSDK::onLogout(const platform::BridgeArgs& values) {
  if (!succeeded(payloadOf(values))) {
    steps_.showMsg(SDKWords[2]);
    return;
  }
  dropSession();
  steps_.setFirstLogin();
  login();
}

}  // namespace client
