/*
 * Looks for the key and role in the in-memory set, then in the settings store, and records a new
 * pair in both before answering true.
 */
#include "client/utils/FirstInFlags.h"

namespace client {

bool FirstInFlags::isFirstIn(const std::string& key) {
  std::string role = roleKey_ ? roleKey_() : std::string("0");
  std::string name = key + (role.empty() ? std::string("0") : role);
  if (settingArr_.count(name) != 0) return false;
  if (settings_.getBool(name, false)) return false;
  settings_.setBool(name, true);
  settings_.flush();
  settingArr_.insert(name);
  return true;
}

}  // namespace client
