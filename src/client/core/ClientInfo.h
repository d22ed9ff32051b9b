#pragma once
// The client information record (`info`): the current tick's times, the
// server's time and what the client knows about its device.

#include <optional>
#include <string>

namespace client {

// The engine's platform codes.
inline constexpr int kPlatformOther = 0;
inline constexpr int kPlatformMac = 2;
inline constexpr int kPlatformAndroid = 3;
inline constexpr int kPlatformIphone = 4;
inline constexpr int kPlatformIpad = 5;

// The player's role as the channel reports tell it; the role feature keeps it
// from every role record (it stays after logout, like the record itself).
struct PlayerRoleSummary {
  std::string role_id;
  std::string role_name;
  int level = 0;
  int vip_level = 0;
  long long golds = 0;
  std::string guild_name;  // empty without a guild
};

struct ClientInfo {
  double now_time = 0;             // seconds; renewed on every tick
  double elapse_time = 0;          // seconds; elapsed time of the current tick
  double server_time = 0;          // seconds; from each role record
  std::string platform = "other";  // "android", "ios", "mac" or "other"
  int plat_id = kPlatformOther;    // the engine's platform code
  std::string device_id = "unknow device";
  int res_version = 0;
  std::optional<PlayerRoleSummary> player_role;
};

class ClientContext;
// The context's client information.
ClientInfo& infoOf(ClientContext& ctx);
}  // namespace client
