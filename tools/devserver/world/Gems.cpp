// The gems of the demo world (17000-17002, 41000-41001): a gem opens for one essence (the bag's item
// 63001) on a part the role's level has opened, and takes essence towards the costs of the client's gem
// table; each part's stage bonus grows with the sum of its gem levels; extra gems cost their own items.
// Refusals carry the codes of the client's result tables.

#include <algorithm>
#include <mutex>
#include <optional>
#include <type_traits>

#include "client/modules/gem/GemRecords.h"
#include "support/Console.h"
#include "tools/devserver/world/BagWorld.h"
#include "tools/devserver/world/DemoRole.h"
#include "tools/devserver/world/EnteredRole.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/GemsWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

// GemCode answers 17001 and 17002. The answer to 41001 takes 0 and 1 from it and its refusals from
// ExtraCode, where 2 means too few items, not "open already".
enum GemCode { kFailed = 0, kDone = 1, kOpenAlready = 2, kNotOpen = 4, kNoEssence = 6, kGemTop = 7 };
enum ExtraCode { kExtraFew = 2, kExtraTop = 3 };
constexpr int kEssence = 63001;
// The role level each part needs, at part - 1: parts 1 and 2 are open from level 0, part 3 from
// 10, part 10 from 80.
constexpr std::array kOpenLevel{0, 0, 10, 20, 30, 40, 50, 60, 70, 80};
// Every stage takes this many gem levels of a part.
constexpr int kLevelsPerStage = 3;

// Must pass before a part or index is used as a subscript: the cast to std::size_t would turn 0 -
// 1 into a huge offset. `indexes` is 3 for gems and 2 for extra gems.
bool validPlace(int part, int index, int indexes) {
  return part >= 1 && part <= 10 && index >= 1 && index <= indexes;
}

// Grows linearly with the stage: stage 2 gives 20, 20, 12 and 16. Stage 0 has no bonus at all, not
// four zero entries.
std::vector<client::GemBonus> stageBonus(int stage) {
  if (stage <= 0) return {};
  return {{1, 10 * stage}, {2, 10 * stage}, {3, 6 * stage}, {4, 8 * stage}};
}

client::GemsRecord gemsOf(const RoleGems& own) {
  client::GemsRecord record;
  for (int part = 1; part <= 10; ++part) {
    int levels = 0;
    for (int index = 1; index <= 3; ++index) {
      const DemoGem& gem = own.gems[static_cast<std::size_t>(part - 1)][static_cast<std::size_t>(index - 1)];
      levels += gem.level;
      record.gems.push_back({static_cast<std::int8_t>(part), static_cast<std::int8_t>(index),
                             static_cast<std::int8_t>(gem.level), gem.exp});
    }
    // Integer division drops the remainder: gem levels 4, 3 and 1 sum to 8, which is stage 2, and
    // the next stage shown is 3. From stage 10 on, the next stage is sent as 0 with an empty
    // bonus.
    int stage = levels / kLevelsPerStage;
    record.awards.push_back({static_cast<std::int8_t>(part), stageBonus(stage),
                             static_cast<std::int16_t>(stage),
                             stage < 10 ? stageBonus(stage + 1) : std::vector<client::GemBonus>{},
                             static_cast<std::int16_t>(stage < 10 ? stage + 1 : 0)});
  }
  return record;
}

// Carries the part's current gems along with the result code, for refusals too. A part out of
// range gets the code with an empty gem list.
client::GemChangeRecord partOf(const RoleGems& own, int part, int result) {
  client::GemChangeRecord answer{static_cast<std::int8_t>(result), static_cast<std::int8_t>(part), {}};
  if (part < 1 || part > 10) return answer;
  for (int index = 1; index <= 3; ++index) {
    const DemoGem& gem = own.gems[static_cast<std::size_t>(part - 1)][static_cast<std::size_t>(index - 1)];
    answer.gems.push_back({static_cast<std::int8_t>(index), static_cast<std::int8_t>(gem.level), gem.exp});
  }
  return answer;
}

client::NewGemsRecord extrasOf(const RoleGems& own) {
  client::NewGemsRecord record;
  for (int part = 1; part <= 10; ++part) {
    for (int index = 1; index <= 2; ++index) {
      int level = own.extra[static_cast<std::size_t>(part - 1)][static_cast<std::size_t>(index - 1)];
      // Level 0 has no bonus. At level 7, index 1 gives 84 now and 96 next, index 2 gives 7 and 8.
      auto bonus = [&](int at) {
        return at > 0 ? std::vector<client::GemBonus>{{static_cast<std::int8_t>(part),
                                                       index == 1 ? 12 * at : at}}
                      : std::vector<client::GemBonus>{};
      };
      // The cost 1 + level / 5 has to stay the same as the one the 41001 handler charges, or the
      // client shows a wrong price.
      record.gems.push_back({static_cast<std::int8_t>(part), static_cast<std::int8_t>(index),
                             static_cast<std::int8_t>(level), 1 + level / 5, bonus(level), bonus(level + 1)});
    }
  }
  record.left = own.extraItems[0];
  record.right = own.extraItems[1];
  return record;
}

// Open (`open`) or feed essence to the gem; the result code. Changes the bag and the gem only on success.
int raise(const GemsWorld& world, RoleGems& own, RoleBag& bag, const DemoRole& role, int part, int index,
          bool open) {
  if (!validPlace(part, index, 3)) return kFailed;
  if (role.level < kOpenLevel[static_cast<std::size_t>(part - 1)]) return kFailed;
  DemoGem& gem = own.gems[static_cast<std::size_t>(part - 1)][static_cast<std::size_t>(index - 1)];
  int essence = bag.count(kEssence);
  if (open) {
    if (gem.level > 0) return kOpenAlready;
    if (essence < 1 || !bag.take(kEssence, 1)) return kNoEssence;
    gem = {1, 0};
    return kDone;
  }
  if (gem.level == 0) return kNotOpen;
  // No cost for the present level means the gem cannot rise further.
  std::optional<int> need = world.table.upgradeNeed(part, gem.level);
  if (!need) return kGemTop;
  if (essence < 1) return kNoEssence;
  // Takes no more than the level still lacks, so nothing carries over. With a need of 100 and 30
  // fed, 50 essence brings it to 80; the next ask takes at most 20 and raises the level.
  int spent = std::min(essence, *need - gem.exp);
  // The essence leaves the bag before the gem changes, so a failed take leaves the gem as it was.
  if (spent > 0 && !bag.take(kEssence, spent)) return kNoEssence;
  gem.exp += std::max(spent, 0);
  // One ask raises at most one level, and the new level starts from 0.
  if (gem.exp >= *need) gem = {gem.level + 1, 0};
  return kDone;
}

}  // namespace

void teachGems(World& world, peers::MessageTable& table);
// Takes the function's address during static initialisation, hence the declaration just above.
DEVSERVER_TEACHES(teachGems);
void teachGems(World& world, peers::MessageTable& table) {
  GemsWorld& gems = world.part<GemsWorld>();
  {
    console::Capture quiet;
    gems.tableLoaded = gems.table.load(client::config::folderReader(DEVSERVER_RES_DIR));
  }
  // The handlers kept in the table hold this pointer after teachGems returns, so they capture it
  // by value.
  World* at = &world;
  // Runs `rule` with the role on the connection, its gems and its bag (all locked); pushes the bag list
  // when the rule changed it.
  auto withGems = [at](peers::GameServer& server, int connection, auto rule) {
    GemsWorld& parts = at->part<GemsWorld>();
    BagWorld& bags = at->part<BagWorld>();
    std::optional<DemoRole> role = at->entered(connection);
    // With no role entered on the connection, the ask gets no answer.
    if (!role) return;
    bool bagChanged = false;
    client::ItemListRecord list;
    {
      // Takes both mutexes in one step, which avoids a deadlock with code that locks them in the
      // other order. The rule runs under both, so it must not lock either again.
      std::scoped_lock lock(parts.mutex, bags.mutex);
      RoleBag& bag = bags.of(*role);
      // A role's first ask creates its entry here, with every gem at level 0 and 30 of each extra
      // item.
      bagChanged = rule(*role, parts.byRole[role->id], bag);
      // The list is built under the lock but sent after it is released, and follows the answer the
      // rule has already sent.
      if (bagChanged) list = bag.listOf(2);
    }
    if (bagChanged) server.send(connection, list);
  };
  using Ask = client::GemAskRequest;
  table.teach<Ask, 17000>("gems", [withGems](peers::GameServer& server, int connection, const Ask&) {
    withGems(server, connection, [&](const DemoRole&, RoleGems& own, RoleBag&) {
      server.send(connection, gemsOf(own));
      return false;
    });
  });
  using Place = client::GemPlaceRequest;
  // A pointer, because capturing `gems` by value would copy the whole GemsWorld, and its mutex
  // cannot be copied.
  GemsWorld* costs = &gems;
  auto teachRaise = [&](auto id, const char* what, bool open) {
    // The message number travels in the argument's type, since a plain int parameter could not
    // serve as a template argument.
    constexpr int Id = decltype(id)::value;
    table.teach<Place, Id>(
        what, [withGems, costs, open](peers::GameServer& server, int connection, const Place& asked) {
          withGems(server, connection, [&](const DemoRole& role, RoleGems& own, RoleBag& bag) {
            int result = raise(*costs, own, bag, role, asked.part, asked.index, open);
            server.send<Id>(connection, partOf(own, asked.part, result));
            // Only a success changes the bag, so a refusal pushes no list.
            return result == kDone;
          });
        });
  };
  teachRaise(std::integral_constant<int, 17001>{}, "open gem", true);
  teachRaise(std::integral_constant<int, 17002>{}, "upgrade gem", false);
  table.teach<Ask, 41000>("extra gems", [withGems](peers::GameServer& server, int connection, const Ask&) {
    withGems(server, connection, [&](const DemoRole&, RoleGems& own, RoleBag&) {
      server.send(connection, extrasOf(own));
      return false;
    });
  });
  table.teach<Place, 41001>("upgrade extra gem", [withGems](peers::GameServer& server, int connection,
                                                            const Place& asked) {
    withGems(server, connection, [&](const DemoRole&, RoleGems& own, RoleBag&) {
      std::int8_t result = kFailed;
      if (validPlace(asked.part, asked.index, 2)) {
        int& level =
            own.extra[static_cast<std::size_t>(asked.part - 1)][static_cast<std::size_t>(asked.index - 1)];
        // One stock per index, shared by all ten parts: raising one part's extra gem leaves fewer
        // items for the others.
        int& items = own.extraItems[static_cast<std::size_t>(asked.index - 1)];
        // Levels 0 to 4 cost 1 item, 5 to 9 cost 2, and so on. The starting 30 items take one gem
        // exactly to level 15 (5 + 10 + 15).
        int cost = 1 + level / 5;
        // GemsWorld::kExtraTop is the highest level, 50, while the bare kExtraTop below is the
        // result code 3. Testing the level first means a gem at the top reports that even when
        // items are short.
        if (level >= GemsWorld::kExtraTop) {
          result = kExtraTop;
        } else if (items < cost) {
          result = kExtraFew;
        } else {
          items -= cost;
          ++level;
          result = kDone;
        }
      }
      server.send(connection, client::NewGemUpgradeAnswer{result});
      // Extra gems are paid from extraItems, not the bag, so there is no bag list to push.
      return false;
    });
  });
}

}  // namespace devserver
