#pragma once
// The events the core fires on the global event system for whichever feature
// takes them, so that the core names no feature. What each carries is told here.

namespace client::CoreEventType {

// The connection is up and the account must log in (again, after a reconnect):
// unix time (long long), account id (std::string).
inline constexpr int ACCOUNT_LOGIN = 1;
// The Login state was entered: show the login screens. No values.
inline constexpr int SHOW_LOGIN = 2;
// The server list fetched again at logout arrived: rebuild the server-list screen. No values.
inline constexpr int SERVER_LIST_FETCHED = 3;

}  // namespace client::CoreEventType
