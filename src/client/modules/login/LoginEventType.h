#pragma once
// The login controller's own events (on LoginController::eventDispatcher) and what each carries.

#include <string>

#include "client/core/event/Event.h"

namespace client {

// REQUEST_10000: log the account in.
struct AccountLoginAsk {
  long long unixTime = 0;
  std::string accountId;
};

// REQUEST_10003: create a role.
struct NewRoleAsk {
  int job = 0;
  int sex = 0;
  std::string name;
};

}  // namespace client

namespace client::LoginEventType {
inline constexpr Event<AccountLoginAsk> REQUEST_10000{100};
inline constexpr Event<NewRoleAsk> REQUEST_10003{101};
inline constexpr Event<> ONEKEY_REGISTER{102};
inline constexpr Event<> REGISTER_SUCCESS{103};
inline constexpr Event<> GET_TICKET{104};
inline constexpr Event<> CHANGE_PSD{105};
inline constexpr Event<> BIND_SUCCESS{106};
}  // namespace client::LoginEventType
