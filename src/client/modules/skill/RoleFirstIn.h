#pragma once
// The per-role first-time flags of the growth screens (kept in the settings store).

#include <string>

namespace client {

class ClientContext;

// True the first time `key` is asked for the role in play.
bool isFirstInForRole(ClientContext& ctx, const std::string& key);

}  // namespace client
