#pragma once
// The App Store edition's channel adapter (`AppStore`, channel 2050): logs in
// through the publisher's account service and buys through orders, the store
// and receipts; posts the edition's statistics.

#include <memory>
#include <string>

#include "client/sdk/ChannelAdapter.h"
#include "client/sdk/appstore/AccountService.h"
#include "client/sdk/appstore/AppStoreEnv.h"
#include "client/sdk/appstore/PendingReceipts.h"
#include "client/sdk/appstore/ReceiptMender.h"
#include "client/sdk/appstore/StorePurchase.h"

namespace platform {
class MemorySettingsStore;
class SecureRandom;
}  // namespace platform

namespace client::appstore {

class AccountKey;
class LastAccount;

struct AppStoreOptions {
  // The file of the installation's account key (the remembered password); empty: a key for this run only.
  std::string accountKeyFile;
};

class AppStore final : public ChannelAdapter, public AppStoreExtras {
 public:
  AppStore(ClientContext& ctx, AppStoreOptions options = {});
  ~AppStore() override;

  // --- Channel adapter ---
  const std::string& name() const override { return name_; }
  bool isLogin() const override { return accounts_.isLogin(); }
  // Edition 2 takes the alternate payment key; registers the purchase-result handler (`charge`).
  void setCallBack() override;
  // After a logout only clears `first_login`; otherwise connects (the ticket is already held).
  void login() override;
  // Sends 10195 (edition 2) or 10100 with the ticket; without account, ticket or channel id reopens the
  // panels.
  void loginGame() override;
  // Logs the game out, drops the ticket, sets `first_login` and reopens the panels.
  void logout() override;
  void charge(double price, int offerId, std::optional<int> offerType) override;
  void uploadUserInfo(const UserInfoReport&) override {}
  void loginRsp(const std::string&) override {}
  void showCenter() override {}
  AppStoreExtras* appStoreExtras() override { return this; }

  // --- Account service and purchases ---
  void getTicket() override { accounts_.getTicket(); }
  void registerAccount() override { accounts_.registerAccount(); }
  void oneKeyReg() override { accounts_.oneKeyReg(); }
  void resetPsd(const std::string& account, const std::string& oldPassword,
                const std::string& newPassword) override {
    accounts_.resetPsd(account, oldPassword, newPassword);
  }
  void getPassword(const std::string& phone, const std::string& newPassword,
                   const std::string& code) override {
    accounts_.getPassword(phone, newPassword, code);
  }
  void getCheckCode(const std::string& phone, const std::string& type) override {
    accounts_.getCheckCode(phone, type);
  }
  void bindTel(const std::string& phone, const std::string& account, const std::string& code) override {
    accounts_.bindTel(phone, account, code);
  }
  void mendOrder() override { mender_.mendOrder(); }
  void uploadInfo(const nlohmann::json& record) override;

  // The remembered account of the panels.
  LastAccount& lastAccount() { return *lastAccount_; }
  StorePurchase& purchase() { return purchase_; }
  AppStoreEnv& env() { return env_; }

  // The adapter installed in `ctx`, or nullptr on other channels.
  static AppStore* of(ClientContext& ctx);

 private:
  platform::SettingsStore& settingsStore();

  std::string name_ = "AppStore";
  AppStoreEnv env_;
  std::unique_ptr<platform::MemorySettingsStore> ownSettings_;
  std::unique_ptr<platform::SecureRandom> random_;
  std::unique_ptr<AccountKey> key_;
  std::unique_ptr<LastAccount> lastAccount_;
  PendingReceipts receipts_;
  AccountService accounts_;
  StorePurchase purchase_;
  ReceiptMender mender_;
};

}  // namespace client::appstore
