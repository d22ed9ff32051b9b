#pragma once
// The form both Android channel adapters share over the main activity's
// bridge: the channel login (`gameLogin`), the four callbacks (login, account
// switch, an unused one, logout) and `loginGame`. Each callback gets one JSON
// text whose `result` is "success" or anything else.

#include <string>
#include <vector>

#include "client/sdk/ChannelAdapter.h"
#include "client/sdk/channels/ChannelSteps.h"
#include "client/sdk/channels/LoginValue.h"

namespace client {

class AndroidChannelSDK : public ChannelAdapter {
 public:
  // `stored`: the payload fields a successful login keeps in ClientCfg (the same names).
  AndroidChannelSDK(ClientContext& ctx, std::string name, std::vector<LoginValue> stored);

  const std::string& name() const override { return name_; }
  bool isLogin() const override { return isLogin_; }
  // Hands the four callbacks to the activity's setCallBack.
  void setCallBack() override;
  // Opens the channel's login (`gameLogin`).
  void login() override;
  // Without a channel login: the game logout, then login. With every value the message needs:
  // the channel's login message. Otherwise login again and nothing is sent.
  void loginGame() override;
  void showCenter() override {}

 protected:
  // True when ClientCfg holds every value the login message needs.
  virtual bool holdsLoginValues() const = 0;
  // Sends the channel's login message from ClientCfg.
  virtual void sendLoginMessage() = 0;
  // A failed channel login, after `sid` was cleared and before the login reopens.
  virtual void onLoginFailed(const platform::Json& /*payload*/) {}

  // The game logout, every stored login value cleared, isLogin false.
  void dropSession();
  ChannelSteps& steps() { return steps_; }
  const ChannelSteps& steps() const { return steps_; }

 private:
  void onLogin(const platform::BridgeArgs& values);
  void onSwitch(const platform::BridgeArgs& values);
  void onLogout(const platform::BridgeArgs& values);

  ChannelSteps steps_;
  std::string name_;
  std::vector<LoginValue> stored_;
  bool isLogin_ = false;
};

}  // namespace client
