#pragma once
// What the channel adapters and the App Store services ask of the login
// feature: its first-login mark, its screens, its login requests, its
// floating message and the account answers its panels wait for. The login
// feature installs its own at start; until then nothing is asked of anyone.

#include <string>
#include <vector>

namespace client {

class LoginPort {
 public:
  // The account service's answers the account panels follow.
  enum class AccountAnswer { OneKeyRegistered, Registered, TicketGot, PasswordChanged, PhoneBound };

  virtual ~LoginPort() = default;
  // The mark that the next channel login is the first of the run.
  virtual bool firstLogin() const = 0;
  virtual void setFirstLogin(bool first) = 0;
  // Opens the login screens.
  virtual void openLoginScreens() = 0;
  // The login requests: the account login, the ticket logins and the channels' own.
  virtual void requestAccountLogin(long long unixTime, const std::string& accountId) = 0;
  virtual void request10100(const std::string& ticket, const std::string& channelId) = 0;
  virtual void request10101(const std::string& uid, const std::string& sid, const std::string& cid) = 0;
  virtual void request10120(const std::string& sid, const std::string& channelId) = 0;
  virtual void request10195(const std::string& ticket, const std::string& channelId) = 0;
  virtual void requestChannel(int messageId, const std::vector<std::string>& fields) = 0;
  // A floating message of the login road.
  virtual void showMsg(const std::string& text) = 0;
  virtual void accountAnswered(AccountAnswer answer) = 0;
};

// Before the login feature installs its own: no mark, and nothing happens.
class NoLogin : public LoginPort {
 public:
  bool firstLogin() const override { return false; }
  void setFirstLogin(bool) override {}
  void openLoginScreens() override {}
  void requestAccountLogin(long long, const std::string&) override {}
  void request10100(const std::string&, const std::string&) override {}
  void request10101(const std::string&, const std::string&, const std::string&) override {}
  void request10120(const std::string&, const std::string&) override {}
  void request10195(const std::string&, const std::string&) override {}
  void requestChannel(int, const std::vector<std::string>&) override {}
  void showMsg(const std::string&) override {}
  void accountAnswered(AccountAnswer) override {}
};

class ClientContext;
// The login feature as the context's channel adapters reach it.
LoginPort& loginPortOf(ClientContext& ctx);
}  // namespace client
