#pragma once
// The publisher's account service: quick registration, registration,
// authorisation, password change, SMS codes, phone binding and password reset.
// Each call posts one request and returns at once; a success changes the
// account in ClientCfg and fires the login controller's account event, a
// refusal (`ret` 0) shows `msg`, anything else changes nothing.

#include <functional>
#include <string>

#include "client/sdk/appstore/AccountSigns.h"

namespace client::appstore {

struct AppStoreEnv;
struct PublisherAnswer;

class AccountService {
 public:
  explicit AccountService(AppStoreEnv& env) : env_(env) {}

  // Registers ClientCfg's AccountName with its PassWord; success fires REGISTER_SUCCESS and a tracking
  // record.
  void registerAccount();
  // Asks the service for a new account ("name|password"); success fills ClientCfg and fires ONEKEY_REGISTER.
  void oneKeyReg();
  // Authorises ClientCfg's account; success keeps the ticket in `sid`, sets isLogin, fires GET_TICKET.
  void getTicket();
  // Changes the password of `account`; success makes `newPassword` the current one and fires CHANGE_PSD.
  void resetPsd(const std::string& account, const std::string& oldPassword, const std::string& newPassword);
  // Asks for an SMS code; `type` is "reset" or "bind".
  void getCheckCode(const std::string& phone, const std::string& type);
  // Binds `phone` to `account`; success fires BIND_SUCCESS.
  void bindTel(const std::string& phone, const std::string& account, const std::string& code);
  // Resets the password by phone; success makes `newPassword` the current one and fires CHANGE_PSD.
  void getPassword(const std::string& phone, const std::string& newPassword, const std::string& code);

  // True once an authorisation succeeded, until `dropTicket`.
  bool isLogin() const { return isLogin_; }
  void dropTicket();

 private:
  // Posts the fields (form-encoded, in order) to the account service's `path` (5000 ms).
  void post(const char* path, const Pairs& fields, std::function<void(const PublisherAnswer&)> onSuccess);
  std::string url(const char* path) const;

  AppStoreEnv& env_;
  bool isLogin_ = false;
};

}  // namespace client::appstore
