#pragma once
// How the activity parts of the demo world answer: each request is handled
// for the role entered on its connection, under the activities' lock.

#include <mutex>
#include <optional>

#include "tools/devserver/world/ActivitiesState.h"
#include "tools/devserver/world/ActivitiesWorld.h"
#include "tools/devserver/world/EnteredRole.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {

// Teaches request `Id` (of record `Request`) to answer through `answer(server, connection, activities,
// asked)` with the role's activities, the activities' lock held.
template <class Request, int Id, class Answer>
void teachActivity(World& world, peers::MessageTable& table, const char* name, Answer answer) {
  table.teach<Request, Id>(name,
                           [&world, answer](peers::GameServer& server, int connection, const Request& asked) {
                             int role = roleKeyOf(world, connection);
                             ActivitiesWorld& part = world.part<ActivitiesWorld>();
                             std::lock_guard lock(part.mutex);
                             answer(server, connection, part.of(role), asked);
                           });
}

// Takes `price` diamonds from the role on `connection`: the diamonds left, or nothing when it has too few
// (or no role is entered).
inline std::optional<long long> payDiamonds(World& world, int connection, long long price) {
  bool paid = false;
  auto role = changeEnteredRole(world, connection, [&](DemoRole& r) {
    if (r.golds < price) return;
    r.golds -= price;
    paid = true;
  });
  if (!role || !paid) return std::nullopt;
  return role->golds;
}

// The diamonds of the role on `connection` (0 when none is entered).
inline long long diamondsOf(World& world, int connection) {
  std::optional<DemoRole> role = world.entered(connection);
  return role ? role->golds : 0;
}

inline constexpr std::int8_t kActivityNoDiamonds = 2;

// The activity list, the double rewards and the claim lists.
void teachActivities(World& world, peers::MessageTable& table);
// The wheels, packs, red packets, treasure box, rebate wheel, fruit tree and growth funds.
void teachActivityOffers(World& world, peers::MessageTable& table);

}  // namespace devserver
