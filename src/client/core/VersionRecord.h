#pragma once
// The version this build carries; the update check compares and replaces it.

namespace client::version {

inline constexpr const char* game_version = "1.0.4";
inline constexpr int res_version = 10000;

}  // namespace client::version
