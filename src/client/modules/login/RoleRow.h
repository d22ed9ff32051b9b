#pragma once
// One role of the role list (answer 10002).

#include <string>

namespace client {

struct RoleRow {
  long long id = 0;
  std::string name;
  int job = 1;
  int turn = 0;        // rebirth count
  int turn_level = 0;  // level

  // The list is sorted by this, highest first.
  int sortKey() const { return turn * 100 + turn_level; }
};

}  // namespace client
