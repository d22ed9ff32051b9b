#pragma once
// The built-in channel: the local test channel, which logs in with the account
// typed on the server-list screen and needs no outside SDK. It also keeps the
// role reports it was given, so they can be read back.

#include <vector>

#include "client/core/ports/ChannelService.h"

namespace client {

class ClientContext;

class DevelopmentChannel : public ChannelService {
 public:
  explicit DevelopmentChannel(ClientContext& ctx) : ctx_(ctx) {}
  void connectGame() override;
  void loginGame() override;
  void uploadUserInfo(const UserInfoReport& report) override { reports_.push_back(report); }
  void logout() override;
  const std::vector<UserInfoReport>& reports() const { return reports_; }

 private:
  ClientContext& ctx_;
  std::vector<UserInfoReport> reports_;
};

}  // namespace client
