#pragma once
// A distribution channel as the client sees it: one adapter per channel (the
// development channel, the Android and iOS channel SDKs, the App Store edition)
// behind the facade `sdkUtils`. Adapters are chosen once per run by
// `requireSDK` and kept until the client ends.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "client/core/ports/ChannelService.h"

namespace client {

class AppStoreExtras;

class ChannelAdapter {
 public:
  virtual ~ChannelAdapter() = default;

  // The adapter's name ("LocalSDK", "SingleSDK", "UnionSDK", "AppStore", "XYIOSSDK", ...).
  virtual const std::string& name() const = 0;
  // True while the adapter holds a channel session.
  virtual bool isLogin() const = 0;

  // Registers the adapter's handlers for the channel's login, logout and payment results (once, at start).
  virtual void setCallBack() = 0;
  // Obtains a channel session, then connects (`sdkUtils::connectGame`) unless `first_login` was set, which it
  // clears.
  virtual void login() = 0;
  // Sends the channel's login message on a fresh connection (the login controller's request of the channel).
  virtual void loginGame() = 0;
  // Logs the game out and drops the session: session values and isLogin cleared, `first_login` set.
  virtual void logout() = 0;
  // Starts a purchase of `price` yuan for `offerId`; `offerType` 2 is the month card, none for a custom
  // amount.
  virtual void charge(double price, int offerId, std::optional<int> offerType) = 0;
  // Reports the role to the channel (the nine values, in their order).
  virtual void uploadUserInfo(const UserInfoReport& report) = 0;
  // Hands the channel the login answer: {"code":0,"loginInfo":{"uid":..,"token":..}} as JSON text.
  virtual void loginRsp(const std::string& json) = 0;
  // Opens the channel's user centre, or does nothing.
  virtual void showCenter() = 0;

  // The App Store edition's further operations; nullptr on every adapter that lacks them.
  virtual AppStoreExtras* appStoreExtras() { return nullptr; }
};

// The operations only the App Store adapter offers: the publisher's account
// service (called by the account panels), receipt re-posts and statistics.
class AppStoreExtras {
 public:
  virtual ~AppStoreExtras() = default;
  // Authorises ClientCfg's AccountName and PassWord; success fires GET_TICKET of the login controller.
  virtual void getTicket() = 0;
  // Registers ClientCfg's AccountName and PassWord.
  virtual void registerAccount() = 0;
  // Quick registration: the service makes up the account.
  virtual void oneKeyReg() = 0;
  // Changes the password of `account` from `oldPassword` to `newPassword`.
  virtual void resetPsd(const std::string& account, const std::string& oldPassword,
                        const std::string& newPassword) = 0;
  // Resets the password by phone with the SMS code.
  virtual void getPassword(const std::string& phone, const std::string& newPassword,
                           const std::string& code) = 0;
  // Asks for an SMS code; `type` is "reset" or "bind".
  virtual void getCheckCode(const std::string& phone, const std::string& type) = 0;
  // Binds `phone` to `account` with the SMS code.
  virtual void bindTel(const std::string& phone, const std::string& account, const std::string& code) = 0;
  // Posts the pending store receipts again (the Game state's loading bar at 50).
  virtual void mendOrder() = 0;
  // Posts one statistics record in its envelope.
  virtual void uploadInfo(const nlohmann::json& record) = 0;
};

}  // namespace client
