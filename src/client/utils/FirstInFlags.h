#pragma once
// First-time flags per role (`isFirstIn`): true exactly once per key and role,
// remembered in the settings store across runs.

#include <functional>
#include <set>
#include <string>

#include "platform/settings/SettingsStore.h"

namespace client {

// The unique key of the current role, or "0" when there is none.
using RoleKeySource = std::function<std::string()>;

class FirstInFlags {
 public:
  FirstInFlags(platform::SettingsStore& settings, RoleKeySource roleKey)
      : settings_(settings), roleKey_(std::move(roleKey)) {}

  // True the first time `key` is asked for the current role; the store is flushed at once.
  bool isFirstIn(const std::string& key);

 private:
  platform::SettingsStore& settings_;
  RoleKeySource roleKey_;
  std::set<std::string> settingArr_;
};

}  // namespace client
