#pragma once
// The channel facade: holds the adapter chosen at start (`sdk`) and forwards to
// it; `connectGame` is its own. It is the core's channel seam (ChannelService):
// install it with `installChannel`.

#include <memory>
#include <optional>
#include <string>

#include "client/core/ports/ChannelService.h"
#include "client/sdk/ChannelAdapter.h"

namespace client {

class ClientContext;
class SDKRequire;

class sdkUtils : public ChannelService {
 public:
  sdkUtils(ClientContext& ctx, std::unique_ptr<ChannelAdapter> adapter);

  // The chosen adapter; never replaced.
  ChannelAdapter& sdk() const { return *sdk_; }

  void setCallBack() { sdk_->setCallBack(); }
  void login() { sdk_->login(); }
  void loginGame() override { sdk_->loginGame(); }
  void logout() override { sdk_->logout(); }
  void charge(double price, int offerId, std::optional<int> offerType = std::nullopt) {
    sdk_->charge(price, offerId, offerType);
  }
  void uploadUserInfo(const UserInfoReport& report) override { sdk_->uploadUserInfo(report); }
  void loginRsp(const std::string& json) { sdk_->loginRsp(json); }
  void showCenter() { sdk_->showCenter(); }
  // Clears the reconnect mark and connects to ClientCfg's host and port (5000 ms time-out).
  void connectGame() override;

  // App Store builds only: reached through the adapter's extras, nothing otherwise.
  void mendOrder() override;
  void uploadLoginInfo(const UserInfoReport& report, const std::string& accountId) override;
  void uploadLevelUpInfo(const UserInfoReport& report) override;

 private:
  ClientContext& ctx_;
  std::unique_ptr<ChannelAdapter> sdk_;
};

// The facade installed in `ctx`, or nullptr while the core's built-in channel is in place.
sdkUtils* sdkUtilsOf(ClientContext& ctx);

// Chooses the adapter with `require` (LocalSDK only when null), installs the facade as
// `ctx`'s channel and calls the adapter's setCallBack. Returns the facade.
sdkUtils& installChannel(ClientContext& ctx, const SDKRequire* require = nullptr);

}  // namespace client
