#pragma once
// The devserver's one demo world: the accounts and their roles, and each
// feature's own part (a struct of its own, declared in the feature's world
// header and found by its type: `world.part<MailWorld>()`, made on first use).
// Every feature's teaching function is handed this one object. Answers run on
// the game server's thread; the lock keeps the world whole if a test reads it
// meanwhile.

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "tools/devserver/world/BagWorld.h"
#include "tools/devserver/world/FieldPkWorld.h"
#include "tools/devserver/world/FightWorld.h"
#include "tools/devserver/world/PurgatoryWorld.h"
#include "tools/devserver/world/RoleWorld.h"
#include "tools/devserver/world/WorldBossWorld.h"

namespace devserver {

struct DemoRole {
  int id = 0;
  std::string name;
  int job = 1;
  int turn = 0;
  int level = 1;
  // What play changes: experience toward the next level, currencies, the hang-up map.
  long long exp = 0;
  long long coins = 5000;
  long long golds = 100;
  int scene = 101;
};

// Experience a demo role needs from `level` to the next.
inline long long demoMaxExp(int level) { return 100LL + 60LL * level * level; }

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

 private:
  std::mutex partsMutex_;
  std::map<std::type_index, std::shared_ptr<void>> parts_;

 public:
  // The parts of the first features under the names their answers use.
  BagWorld& bag = part<BagWorld>();
  FightWorld& fight = part<FightWorld>();
  FieldPkWorld& fieldPk = part<FieldPkWorld>();
  RoleWorld& role = part<RoleWorld>();
  WorldBossWorld& worldBoss = part<WorldBossWorld>();
  PurgatoryWorld& purgatory = part<PurgatoryWorld>();

  // The role entered on `connection`, if any.
  std::optional<DemoRole> entered(int connection) {
    std::lock_guard<std::mutex> lock(mutex);
    auto found = enteredByConnection.find(connection);
    if (found == enteredByConnection.end()) return std::nullopt;
    return found->second;
  }
};

}  // namespace devserver
