/*
 * Implements LoginPort over one ClientContext: the overrides look up the context's login
 * controller or widgets when they are called, so the object holds no login state itself.
 */
#pragma once
// The login feature as the channel adapters reach it (client/core/ports/LoginPort.h).

#include "client/core/ports/LoginPort.h"

namespace client {

class ClientContext;

class LoginChannelPort : public LoginPort {
 public:
  explicit LoginChannelPort(ClientContext& ctx) : ctx_(ctx) {}

  bool firstLogin() const override;
  void setFirstLogin(bool first) override;
  void openLoginScreens() override;
  void requestAccountLogin(long long unixTime, const std::string& accountId) override;
  void request10100(const std::string& ticket, const std::string& channelId) override;
  void request10101(const std::string& uid, const std::string& sid, const std::string& cid) override;
  void request10120(const std::string& sid, const std::string& channelId) override;
  void request10195(const std::string& ticket, const std::string& channelId) override;
  void requestChannel(int messageId, const std::vector<std::string>& fields) override;
  void showMsg(const std::string& text) override;
  void accountAnswered(AccountAnswer answer) override;

 private:
  // Held by reference and not owned: the context must outlive the port, since every override finds
  // its target through it.
  ClientContext& ctx_;
};

}  // namespace client
