#pragma once
// The channel login values an adapter keeps in the connection record, by name,
// so the adapters' tables can say which ones they write, send and clear.

#include <optional>
#include <string>

#include "client/ClientCfg.h"

namespace client {

enum class LoginValue { account_id, uid, token, sid, session_id, sessionId, cid, gid, uname };

// The value held in `cfg`; nothing when it is unset (an empty account id is unset).
std::optional<std::string> readLoginValue(const ClientCfg& cfg, LoginValue value);
void storeLoginValue(ClientCfg& cfg, LoginValue value, std::string text);
void clearLoginValue(ClientCfg& cfg, LoginValue value);

}  // namespace client
