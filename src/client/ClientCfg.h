#pragma once
// The connection record: the chosen game server and the account's login
// values, filled at run time by the login road and the channel adapters.

#include <optional>
#include <string>

namespace client {

// The development game server the client connects to until a server is chosen.
inline constexpr const char* kDefaultGameHost = "127.0.0.1";

struct ClientCfg {
  std::string host = kDefaultGameHost;
  int port = 8001;
  std::string account_id;
  // The chosen server's id (text from the server list, later the role's server id).
  std::optional<std::string> server_id;
  std::optional<std::string> server_name;
  std::optional<std::string> access_token;
  // Channel adapters' login values; cleared on their logout.
  std::optional<std::string> sid, uid, token, sessionId, session_id, cid, gid, uname;
  // App Store account panels; held in memory only, never stored or printed.
  std::optional<std::string> AccountName, PassWord;

  // Server id as the role report sends it ("" when unset).
  std::string serverIdText() const { return server_id.value_or(""); }
};

class ClientContext;
// The context's connection record.
ClientCfg& cfgOf(ClientContext& ctx);
}  // namespace client
