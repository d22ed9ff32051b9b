#pragma once
// The login controller's own event ids.

namespace client::LoginEventType {

inline constexpr int REQUEST_10000 = 100;  // unix time, account id
inline constexpr int REQUEST_10003 = 101;  // job, sex, name
inline constexpr int ONEKEY_REGISTER = 102;
inline constexpr int REGISTER_SUCCESS = 103;
inline constexpr int GET_TICKET = 104;
inline constexpr int CHANGE_PSD = 105;
inline constexpr int BIND_SUCCESS = 106;

}  // namespace client::LoginEventType
