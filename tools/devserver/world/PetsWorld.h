#pragma once
// The pet feature's part of the demo world: each role's pets (records the
// client is sent as they stand), which fight, what each wears, pending
// education candidates, star experience, the pet skill books, and the seeded
// random source of education and of the skill a learning pet forgets.

#include <cstdint>
#include <map>
#include <mutex>
#include <random>
#include <vector>

#include "client/modules/pet/PetRecords.h"

namespace devserver {

struct DemoPet {
  client::PetRecord record;
  std::map<int, int> pending;  // education candidates by property, until kept
  int starExp = 0;
};

struct RolePets {
  std::vector<DemoPet> pets;
  int pieces = 60;
  // The skill books the role holds for its pets: {book id, skill id}; a book is used up by learning.
  std::vector<std::pair<std::int32_t, std::int32_t>> books{{9101, 41003}, {9102, 41004}, {9103, 41005}};
  DemoPet* find(std::int32_t petId);
};

struct PetsWorld {
  static constexpr std::uint32_t kEducateSeed = 20261229;
  static constexpr int kStarMaxExp = 100;

  std::mutex mutex;
  std::map<int, RolePets> byRole;
  std::mt19937 random{kEducateSeed};

  // The pets of role `roleId` (the demo's three on first use; the first two fight).
  RolePets& of(int roleId, int serverId, int platId);
};

}  // namespace devserver
