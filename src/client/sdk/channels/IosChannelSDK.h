#pragma once
// The adapter of one iOS app-store channel over the `Sdk` class, driven by its
// row of the channel table: the login callback stores the row's values, the
// login message carries them with the channel id, and payments send the row's
// record. `uploadUserInfo` and `loginRsp` do nothing.

#include <string>

#include "client/core/ports/ChannelService.h"
#include "client/sdk/ChannelAdapter.h"
#include "client/sdk/channels/ChannelSteps.h"
#include "client/sdk/channels/IosChannel.h"

namespace client {

class IosChannelSDK : public ChannelAdapter {
 public:
  IosChannelSDK(ClientContext& ctx, const IosChannel& channel);

  const std::string& name() const override { return name_; }
  bool isLogin() const override { return isLogin_; }
  // `Sdk` setCallback with the login, logout (where the channel has one) and charge callbacks.
  void setCallBack() override;
  // `Sdk` login.
  void login() override;
  // Without a channel login: the game logout, then login. Otherwise the channel's login message.
  void loginGame() override;
  // The channel's logout (see IosLogout).
  void logout() override;
  // `Sdk` charge with the channel's record (offer type unused); nothing without a role record.
  void charge(double price, int offerId, std::optional<int> offerType) override;
  void uploadUserInfo(const UserInfoReport&) override {}
  void loginRsp(const std::string&) override {}
  // `Sdk` showCenter, on the channels that have a user centre.
  void showCenter() override;

  // The channel id the adapter's messages and records carry.
  int channel_id() const;
  const IosChannel& channel() const { return channel_; }

 private:
  void onLogin(const platform::BridgeArgs& values);
  void onLogout(const platform::BridgeArgs& values);
  void onCharge();
  // Every login value the adapter stored cleared, `first_login` set, isLogin false.
  void dropSession();

  const IosChannel& channel_;
  ChannelSteps steps_;
  std::string name_;
  bool isLogin_ = false;
};

}  // namespace client
