#pragma once
// The devserver's one demo world: the accounts and their roles, and each
// feature's own part (a struct of its own, declared in the feature's world
// file and held here by value). Every feature's teaching function is handed
// this one object. Answers run on the game server's thread; the lock keeps
// the world whole if a test reads it meanwhile.

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tools/devserver/world/RoleWorld.h"

namespace devserver {

struct DemoRole {
  int id = 0;
  std::string name;
  int job = 1;
  int turn = 0;
  int level = 1;
};

struct World {
  // The signing key of 10000 and 10004 (the client's default unless DEVSERVER_LOGIN_KEY is set).
  std::string signingKey;
  std::mutex mutex;
  std::map<std::string, std::vector<DemoRole>> rolesByAccount;
  std::map<int, std::string> accountByConnection;
  std::map<int, DemoRole> enteredByConnection;
  int nextRoleId = 1001;

  // Each feature's part, one line each (e.g. `BagWorld bag;`).
  RoleWorld role;

  // The role entered on `connection`, if any.
  std::optional<DemoRole> entered(int connection) {
    std::lock_guard<std::mutex> lock(mutex);
    auto found = enteredByConnection.find(connection);
    if (found == enteredByConnection.end()) return std::nullopt;
    return found->second;
  }
};

}  // namespace devserver
