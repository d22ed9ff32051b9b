#pragma once
// The devserver's one demo world: the accounts and their roles, and each
// feature's own part (a struct of its own, declared in the feature's world
// header and found by its type: `world.part<MailWorld>()`, made on first use).
// Every feature's teaching function is handed this one object. It names no
// feature's part: a change to one part rebuilds only the files that use it.
// Answers run on the game server's thread; the lock keeps the world whole if a
// test reads it meanwhile. A feature changes the entered role (and its stored
// copy) through changeEnteredRole (world/EnteredRole.h).

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "tools/devserver/world/DemoRole.h"

namespace devserver {

struct World {
  // The signing key of 10000 and 10004 (the client's default unless DEVSERVER_LOGIN_KEY is set).
  std::string signingKey;
  std::mutex mutex;
  std::map<std::string, std::vector<DemoRole>> rolesByAccount;
  std::map<int, std::string> accountByConnection;
  std::map<int, DemoRole> enteredByConnection;
  int nextRoleId = 1001;

  // The feature's part of the world of type `Part` (default-made on first use, then the same one for
  // the world's life). A part keeps its own lock for what its answers read and change.
  template <class Part>
  Part& part() {
    std::lock_guard<std::mutex> lock(partsMutex_);
    std::shared_ptr<void>& held = parts_[std::type_index(typeid(Part))];
    if (!held) held = std::make_shared<Part>();
    return *static_cast<Part*>(held.get());
  }

  // The role entered on `connection`, if any.
  std::optional<DemoRole> entered(int connection) {
    std::lock_guard<std::mutex> lock(mutex);
    auto found = enteredByConnection.find(connection);
    if (found == enteredByConnection.end()) return std::nullopt;
    return found->second;
  }

 private:
  std::mutex partsMutex_;
  std::map<std::type_index, std::shared_ptr<void>> parts_;
};

}  // namespace devserver
