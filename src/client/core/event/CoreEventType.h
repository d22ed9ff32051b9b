#pragma once
// The events the core fires on the global event system for whichever feature
// takes them, so that the core names no feature. What each carries is told here.

#include <string>

#include "client/core/event/Event.h"

namespace client {

// The account that must log in now: the unix time of the login and the account id.
struct AccountLogin {
  long long unixTime = 0;
  std::string accountId;
};

namespace CoreEventType {

// The connection is up and the account must log in (again, after a reconnect).
inline constexpr Event<AccountLogin> ACCOUNT_LOGIN{1};
// The Login state was entered: show the login screens.
inline constexpr Event<> SHOW_LOGIN{2};
// The server list fetched again at logout arrived: rebuild the server-list screen.
inline constexpr Event<> SERVER_LIST_FETCHED{3};

}  // namespace CoreEventType
}  // namespace client
