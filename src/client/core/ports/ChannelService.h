#pragma once
// The channel facade as the core calls it (the login road's adapters sit
// behind it). The development channel is the built-in implementation.

#include <string>

namespace client {

// The nine values of the channel role report.
struct UserInfoReport {
  int kind = 1;  // 1 entered the game, 2 role created, 3 level up
  std::string server_id;
  std::string server_name;
  std::string role_id;
  std::string role_name;
  int level = 0;
  int vip_level = 0;
  long long golds = 0;
  std::string guild_name;  // "unknown" without a guild
};

class ChannelService {
 public:
  virtual ~ChannelService() = default;
  // Connects the game connection to the chosen server (clears the reconnect mark first).
  virtual void connectGame() = 0;
  // Sends the channel's login message once the socket is up on a fresh login.
  virtual void loginGame() = 0;
  // Reports the role to the channel.
  virtual void uploadUserInfo(const UserInfoReport& report) = 0;
  // Logs the game out and drops the channel session.
  virtual void logout() = 0;
  // App Store builds: re-posts the pending store receipts (the loading bar at 50).
  virtual void mendOrder() {}
  // App Store builds: the statistics login record after the game start.
  virtual void uploadLoginInfo(const UserInfoReport& /*report*/, const std::string& /*accountId*/) {}
  // App Store builds: the statistics level-up record.
  virtual void uploadLevelUpInfo(const UserInfoReport& /*report*/) {}
};

class ClientContext;
// The context's channel facade.
ChannelService& channelOf(ClientContext& ctx);
}  // namespace client
