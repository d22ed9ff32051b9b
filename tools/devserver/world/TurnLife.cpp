// Rebirth, soaring, soul and destiny in the demo world. A rebirth costs the
// price of the role's rebirth count in gold coins; soaring points (past five
// rebirths) succeed by chance; each soul upgrade takes soul items and starts a
// cool-down that diamonds clear; destiny attempts take destiny items and add
// luck until a level is gained (seeded).

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>

#include "client/modules/role/RoleRecords.h"
#include "client/modules/turnLife/TurnLifeRecords.h"
#include "tools/devserver/world/BagWorld.h"
#include "tools/devserver/world/EnteredRole.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/RoleWorld.h"
#include "tools/devserver/world/TurnLifeWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

// Handles rebirth, soaring, soul and destiny requests. Rebirth and the paid clearing of the soul
// cool-down change the role itself through changeEnteredRole; the other progress sits in
// TurnLifeWorld, one entry per role, and is reached through withOwn under that world's mutex. The
// small functions before the handlers turn such an entry into the records the client shows.
// Handlers test the conditions first and take a price or draw luck last, so a refused request
// costs nothing.
constexpr std::array<long long, 6> kRebirthPrices{5000000,   30000000,   80000000,
                                                  300000000, 1000000000, 3000000000};
constexpr int kRebirthLevel = 100, kMaxTurn = 6, kSoaringTurn = 5, kDestinyLevel = 120;
constexpr int kSoulItem = 90001, kDestinyItem = 91001;
constexpr int kNodes = 9;

// A row with one slot filled. The index wraps round, so a point number beyond the row's length
// reuses the slots from the start.
client::PropertyRow one(std::size_t at, int value) {
  client::PropertyRow row{};
  row[at % row.size()] = value;
  return row;
}

int secondsLeft(const RoleTurnLife& own) {
  auto left =
      std::chrono::duration_cast<std::chrono::seconds>(own.soulReady - std::chrono::steady_clock::now())
          .count();
  // A cool-down that has passed, or was cleared to the clock's zero time, counts as 0.
  return static_cast<int>(std::max<long long>(0, left));
}

client::SoulStateRecord soulOf(const RoleTurnLife& own) {
  client::SoulStateRecord state;
  state.id = static_cast<std::int16_t>(own.soulId);
  state.remainTime = secondsLeft(own);
  state.moneyConsume = TurnLifeWorld::kClearPrice;
  // soulId counts the upgrades done, nine to a ring. With 12 done, one ring is full and the nodes
  // listed are 10 to 18.
  const int rings = own.soulId / kNodes;
  for (int k = 1; k <= kNodes; ++k) {
    client::SoulNodeRow node;
    node.id = static_cast<std::int16_t>(kNodes * rings + k);
    node.oldId = node.id;
    // With 12 done, nodes 10 to 12 have reached level 2 and show it as both old and new level,
    // while nodes 13 to 18 stand at 1 and show 2 as the next.
    const int present = rings + (node.id <= own.soulId ? 1 : 0);
    node.oldLevel = static_cast<std::int16_t>(present);
    node.level = static_cast<std::int16_t>(node.id <= own.soulId ? present : present + 1);
    node.property = one(static_cast<std::size_t>(k - 1), 30 * node.level);
    node.oldProperty = one(static_cast<std::size_t>(k - 1), 30 * node.oldLevel);
    // Must agree with the amount the upgrade handler takes, which is worked out separately there.
    node.soulConsume = 2 + rings;
    state.soulInfo.push_back(node);
  }
  return state;
}

client::SoaringRecord soaringOf(const RoleTurnLife& own) {
  client::SoaringRecord record;
  record.nextPoint = static_cast<std::int16_t>(own.soaringPoint);
  // Five points to a stage: points 1 to 5 are stage 1, point 6 opens stage 2. This counts on
  // points starting from 1.
  record.levelName = "飞升" + std::to_string((own.soaringPoint - 1) / 5 + 1) + "重";
  record.property = one(static_cast<std::size_t>(own.soaringPoint - 1), 100);
  record.goldConsume = 100000;
  record.expConsume = 0;
  record.chance = 5000;
  record.goods = {{kSoulItem, 1}};
  return record;
}

client::DestinyRecord destinyOf(const RoleTurnLife& own) {
  client::DestinyRecord record;
  record.result = static_cast<std::int8_t>(own.luckyLevel >= TurnLifeWorld::kLuckyTop ? 2 : 0);
  record.lucky_level = static_cast<std::int8_t>(own.luckyLevel);
  // Integer division splits the luck into quarters, giving 1 to 4 while the value is below full;
  // exactly half full gives 3.
  record.lucky_type = static_cast<std::int8_t>(1 + own.luckyValue * 4 / TurnLifeWorld::kLuckyFull);
  record.item_num = TurnLifeWorld::kLuckyItems;
  record.lucky_value = static_cast<std::int16_t>(own.luckyValue);
  record.n2 = TurnLifeWorld::kLuckyFull;
  for (std::size_t k = 0; k < record.pre_attr.size(); ++k) {
    // Each slot grows by its own step: at level 2 the first two slots hold 100 and 200, and 150
    // and 300 are shown for the next level.
    record.pre_attr[k] = 50 * own.luckyLevel * static_cast<int>(k + 1);
    record.next_attr[k] = 50 * (own.luckyLevel + 1) * static_cast<int>(k + 1);
  }
  return record;
}

client::PropertyRow soulTotals(const RoleTurnLife& own) {
  client::PropertyRow row{};
  for (int done = 1; done <= own.soulId; ++done)
    row[static_cast<std::size_t>((done - 1) % kNodes)] += 30 * ((done - 1) / kNodes + 1);
  return row;
}

}  // namespace

void teachTurnLife(World& world, peers::MessageTable& table);
DEVSERVER_TEACHES(teachTurnLife);
void teachTurnLife(World& world, peers::MessageTable& table) {
  TurnLifeWorld& turnLife = world.part<TurnLifeWorld>();
  // Looks up the role and runs answer on its entry with the mutex held, so the callbacks may also
  // draw from turnLife.random. A connection with no role gets no answer. Handlers capture this
  // lambda by copy, because it is a local that is gone when they run.
  auto withOwn = [&world, &turnLife](int connection, auto answer) {
    std::optional<DemoRole> role = world.entered(connection);
    if (!role) return;
    std::lock_guard lock(turnLife.mutex);
    answer(*role, turnLife.byRole[role->id]);
  };
  using Empty = client::TurnLifeEmptyRequest;
  using Result = client::TurnLifeResultRecord;
  table.teach<Empty, 32000>("rebirth", [&world](peers::GameServer& server, int connection, const Empty&) {
    int code = 1;
    std::optional<DemoRole> role = changeEnteredRole(world, connection, [&](DemoRole& r) {
      // The price is read before the limit is tested, so the clamp keeps a role at turn 6 inside
      // the table. Turn 0 costs 5000000 and turn 5 costs 3000000000, which needs more than 32
      // signed bits.
      const long long price = kRebirthPrices[static_cast<std::size_t>(std::clamp(r.turn, 0, 5))];
      if (r.turn >= kMaxTurn)
        code = 4;
      else if (r.level < kRebirthLevel)
        code = 2;
      else if (r.coins < price)
        code = 3;
      // Coins and turn change together or not at all.
      if (code != 1) return;
      r.coins -= price;
      ++r.turn;
    });
    if (!role) return;
    server.send<32000>(connection, Result{static_cast<std::int8_t>(code)});
    if (code != 1) return;
    server.send(connection, currencyPush(world, *role));
    // The role record also reads the role's progress in RoleWorld, which this mutex guards.
    std::lock_guard lock(world.part<RoleWorld>().mutex);
    server.send<13001>(connection, roleRecordOf(*role, world.part<RoleWorld>().of(*role)));
  });
  table.teach<Empty, 55001>("soaring state", [withOwn](peers::GameServer& server, int connection,
                                                       const Empty&) {
    withOwn(connection, [&](const DemoRole&, RoleTurnLife& own) { server.send(connection, soaringOf(own)); });
  });
  table.teach<Empty, 55002>("soaring totals",
                            [withOwn](peers::GameServer& server, int connection, const Empty&) {
                              withOwn(connection, [&](const DemoRole&, RoleTurnLife& own) {
                                client::PropertyTotalsRecord totals;
                                // soaringPoint is the next point to activate, so the finished ones
                                // are those below it: at 11 ten are done, and the first slot has
                                // 200.
                                for (int done = 1; done < own.soaringPoint; ++done)
                                  totals.property[static_cast<std::size_t>((done - 1) % 9)] += 100;
                                server.send<55002>(connection, totals);
                              });
                            });
  table.teach<client::SoaringPointRequest>(
      "activate soaring point", [withOwn, &turnLife](peers::GameServer& server, int connection,
                                                     const client::SoaringPointRequest& asked) {
        withOwn(connection, [&](const DemoRole& role, RoleTurnLife& own) {
          int code = 1;
          if (role.turn <= kSoaringTurn)
            code = 2;
          else if (asked.point != own.soaringPoint)
            code = asked.point < own.soaringPoint ? 3 : 4;
          else if (std::uniform_int_distribution<int>(0, 1)(turnLife.random) == 0)
            code = 8;
          if (code == 1) ++own.soaringPoint;
          server.send<55003>(connection, Result{static_cast<std::int8_t>(code)});
        });
      });
  table.teach<Empty, 55101>("soul state", [withOwn](peers::GameServer& server, int connection, const Empty&) {
    withOwn(connection, [&](const DemoRole&, RoleTurnLife& own) { server.send(connection, soulOf(own)); });
  });
  table.teach<client::SoulNodeRequest>(
      "upgrade soul node",
      [&world, withOwn](peers::GameServer& server, int connection, const client::SoulNodeRequest& asked) {
        withOwn(connection, [&](const DemoRole& role, RoleTurnLife& own) {
          client::SoulUpgradeAnswer answer;
          const int consume = 2 + own.soulId / kNodes;
          // Just the next node in line can be upgraded; then the cool-down is tested, and the
          // items are taken last of all.
          if (asked.node != own.soulId + 1) {
            answer.result = 4;
          } else if (secondsLeft(own) > 0) {
            answer.result = 3;
          } else {
            // Taken while withOwn holds the turn-life mutex. Code that needs both must keep this
            // order, or two threads could block each other.
            std::lock_guard lock(world.part<BagWorld>().mutex);
            answer.result = world.part<BagWorld>().of(role).take(kSoulItem, consume) ? 1 : 5;
          }
          if (answer.result == 1) {
            ++own.soulId;
            own.soulReady =
                std::chrono::steady_clock::now() + std::chrono::seconds(TurnLifeWorld::kSoulCooldown);
          }
          // Filled after the change, so a success reports the new count and a full cool-down, and
          // a refusal the state as it stands.
          answer.id = static_cast<std::int16_t>(own.soulId);
          answer.remainTime = secondsLeft(own);
          answer.moneyConsume = TurnLifeWorld::kClearPrice;
          server.send(connection, answer);
        });
      });
  table.teach<Empty, 55103>(
      "clear soul cool-down", [&world, withOwn](peers::GameServer& server, int connection, const Empty&) {
        bool paid = false;
        // The payment is finished before withOwn locks the turn-life state, so the cool-down is
        // cleared only once the diamonds are gone.
        std::optional<DemoRole> role = changeEnteredRole(world, connection, [&](DemoRole& r) {
          if (r.golds < TurnLifeWorld::kClearPrice) return;
          r.golds -= TurnLifeWorld::kClearPrice;
          paid = true;
        });
        if (!role) return;
        if (!paid) {
          server.send<55103>(connection, Result{6});
          return;
        }
        // The clock's zero time lies in the past, so secondsLeft gives 0 from here on.
        withOwn(connection, [&](const DemoRole&, RoleTurnLife& own) { own.soulReady = {}; });
        server.send(connection, currencyPush(world, *role));
        server.send<55103>(connection, Result{1});
      });
  table.teach<Empty, 55104>("soul totals",
                            [withOwn](peers::GameServer& server, int connection, const Empty&) {
                              withOwn(connection, [&](const DemoRole&, RoleTurnLife& own) {
                                server.send<55104>(connection, client::PropertyTotalsRecord{soulTotals(own)});
                              });
                            });
  table.teach<Empty, 55301>("destiny state", [withOwn](peers::GameServer& server, int connection,
                                                       const Empty&) {
    withOwn(connection, [&](const DemoRole&, RoleTurnLife& own) { server.send(connection, destinyOf(own)); });
  });
  table.teach<Empty, 55302>("destiny attempt", [&world, withOwn, &turnLife](peers::GameServer& server,
                                                                            int connection, const Empty&) {
    withOwn(connection, [&](const DemoRole& role, RoleTurnLife& own) {
      // 0 covers three outcomes: the level is too low, the items are missing, or the attempt added
      // luck without filling it. 1 is a level gained and 2 the top reached.
      int code = 0;
      if (own.luckyLevel >= TurnLifeWorld::kLuckyTop) {
        code = 2;
      } else if (role.level >= kDestinyLevel) {
        std::lock_guard lock(world.part<BagWorld>().mutex);
        if (world.part<BagWorld>().of(role).take(kDestinyItem, TurnLifeWorld::kLuckyItems)) {
          own.luckyValue += std::uniform_int_distribution<int>(10, 30)(turnLife.random);
          if (own.luckyValue >= TurnLifeWorld::kLuckyFull) {
            // Luck beyond the full mark is dropped and not carried into the next level, so one
            // attempt gains one level at most.
            own.luckyValue = 0;
            ++own.luckyLevel;
            code = 1;
          }
        }
      }
      server.send<55302>(connection, Result{static_cast<std::int8_t>(code)});
    });
  });
}

}  // namespace devserver
