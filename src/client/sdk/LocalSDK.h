#pragma once
// The development channel (11111): logs in to the game server with the account
// typed on the server-list screen and uses no outside SDK.

#include <string>

#include "client/sdk/ChannelAdapter.h"

namespace client {

class ClientContext;

class LocalSDK : public ChannelAdapter {
 public:
  explicit LocalSDK(ClientContext& ctx) : ctx_(ctx) {}

  const std::string& name() const override { return name_; }
  bool isLogin() const override { return false; }
  void setCallBack() override {}
  // Connects at once.
  void login() override;
  // Sends the account login (10000) with the current unix time and ClientCfg's account id.
  void loginGame() override;
  // Only logs the game out.
  void logout() override;
  // Nothing is bought: a floating message and a console line with the price and the offer.
  void charge(double price, int offerId, std::optional<int> offerType) override;
  // Writes the nine values with their positions to the console.
  void uploadUserInfo(const UserInfoReport& report) override;
  void loginRsp(const std::string&) override {}
  void showCenter() override {}

 private:
  ClientContext& ctx_;
  std::string name_ = "LocalSDK";
};

}  // namespace client
