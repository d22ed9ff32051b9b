// The demon towers on the demo world's roles: six towers of ten floors (towers 4 to 6 from level 500);
// the first tower a role enters is its tower of the day. Floors are won bottom up, alone against each
// monster in turn (1 star) or against all of them at once (3 stars); a lost challenge waits 30 s.
// Stars unlock two gifts, whose contents a claim puts in the bag; a sweep (VIP 1 and more) of a tower with a
// 3-star floor wakes a mystery boss whose defeat puts a gift pack in the bag. Every fight is a simulated
// report. What a full bag cannot take is not given: the gift stays claimable, the boss waits.

#include <algorithm>
#include <ctime>

#include "client/modules/fight/FightReport.h"
#include "client/modules/purgatory/PurgatoryRecords.h"
#include "client/modules/purgatory/TowerRecords.h"
#include "tools/devserver/world/BagWorld.h"
#include "tools/devserver/world/FightWorld.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/PurgatoryWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/fightreport/FightReportWriter.h"
#include "tools/fightreport/SampleReports.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

// Serves the tower requests: list, floors, gifts, challenges, sweep and boss fight. Progress is
// kept per role in PurgatoryWorld and each access to it happens under that world's mutex, while
// fights run under the FightWorld mutex because they share its random generator. Handlers that
// fight or hand out goods therefore work in steps: read or check the progress, release the lock,
// fight or give, then lock again and record the outcome. A role has to ask for a tower's floors
// before it can challenge there, since that request picks the tower; stars won by challenges then
// open the gifts and the sweep.
constexpr int kTowers = 6;
constexpr int kFloors = 10;
constexpr int kOpenLevel = 100;
constexpr int kHighTowerLevel = 500;
constexpr auto kCooldown = std::chrono::seconds(30);
// Indexed by gift type, so slot 0 is just padding for types that count from 1.
constexpr int kGiftStars[] = {0, 10, 20};  // stars a gift of type 1 or 2 needs
constexpr int kBossReward = 330003;
// Indexed by floor - 1, so it needs one name for each of the kFloors floors.
constexpr const char* kFloorMonsters[] = {"小钻风",   "奔波儿灞", "灞波儿奔", "黄风怪",   "白骨精",
                                          "金角大王", "银角大王", "红孩儿",   "铁扇公主", "牛魔王"};

// What a tower handler gets once the request is checked; an empty role means the request gets no
// answer.
struct TowerCall {
  std::optional<DemoRole> role;
  int towerId = 0;
  int second = 0;
};

// The role on the connection and the request's tower (and second byte); no role for a bad tower.
TowerCall callOf(World& world, int connection, int towerId, int second = 0) {
  TowerCall call;
  call.towerId = towerId;
  call.second = second;
  // Tested before the role is looked up, so a tower number outside 1 to 6 cannot create an entry
  // in the role's progress.
  if (towerId < 1 || towerId > kTowers) return call;
  call.role = world.entered(connection);
  return call;
}

// Teaches request `Id` of the one-tower record `Request` (`towerId` and a second byte, when it has one).
template <class Request, int Id, class Answer>
void teachTowerCall(World& world, peers::MessageTable& table, const char* name, Answer answer) {
  table.teach<Request, Id>(name,
                           [&world, answer](peers::GameServer& server, int connection, const Request& asked) {
                             TowerCall call;
                             // The first of selector, count and floor that the record has becomes
                             // the second value, and a record with none of them leaves it 0. The
                             // branches not chosen are discarded at compile time, so Request need
                             // not have the other members.
                             if constexpr (requires { asked.selector; })
                               call = callOf(world, connection, asked.towerId, asked.selector);
                             else if constexpr (requires { asked.count; })
                               call = callOf(world, connection, asked.towerId, asked.count);
                             else if constexpr (requires { asked.floor; })
                               call = callOf(world, connection, asked.towerId, asked.floor);
                             else
                               call = callOf(world, connection, asked.towerId);
                             if (call.role) answer(server, connection, call);
                           });
}

// Ids run on from floor to floor and tower to tower and repeat after 40: tower 1 floor 1 is 12101,
// tower 4 floor 10 is 12140, and tower 5 floor 1 is 12101 again.
int floorMonster(int towerId, int floor) { return 12101 + ((towerId - 1) * kFloors + floor - 1) % 40; }
// Ranges from 168 (tower 1, floor 1) to 640 (tower 6, floor 10), which fits the 16-bit field it is
// sent in.
int floorLevel(int towerId, int floor) { return 80 + towerId * 80 + floor * 8; }
// Cycles through 2, 3, 1 for floors 1, 2, 3, so a floor has at least one monster and at most
// three.
int floorCount(int floor) { return 1 + floor % 3; }

int secondsToMidnight() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // At 23:59:30 this gives 30. The lower bound of 1 matters for a leap second, when tm_sec is 60
  // and the difference would be 0.
  return std::max(1, 86400 - (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec));
}

// Finds a role's tower, creating it with its ten floors on first use; floors already there keep
// their result because try_emplace does not overwrite. The caller must hold the PurgatoryWorld
// mutex for as long as it uses the reference.
TowerState& stateOf(TowerProgress& progress, int towerId) {
  TowerState& tower = progress.towers[towerId];
  for (int f = 1; f <= kFloors; ++f) tower.floors.try_emplace(f);
  return tower;
}

client::TowerInfoRecord infoOf(TowerProgress& progress, int towerId) {
  TowerState& tower = stateOf(progress, towerId);
  client::TowerInfoRecord info;
  info.resetTime = secondsToMidnight();
  const auto left =
      std::chrono::duration_cast<std::chrono::seconds>(tower.cooldownUntil - DemoClock::now()).count();
  // The time left is cut to whole seconds, so 29.6 s goes out as 29. A cool-down that has passed
  // gives a negative number, which the clamp turns into 0.
  info.remainTime = static_cast<std::int16_t>(std::clamp<long long>(left, 0, 32767));
  // The best is kept per role across its towers and is raised here, when floors are asked for, so
  // building this record also changes the progress.
  progress.bestStars = std::max(progress.bestStars, tower.stars());
  info.maxStar = static_cast<std::int8_t>(progress.bestStars);
  info.nowMaxStar = static_cast<std::int8_t>(tower.stars());
  for (const auto& [f, floor] : tower.floors) {
    info.floors.push_back({static_cast<std::int8_t>(f), floorMonster(towerId, f),
                           static_cast<std::int16_t>(floorLevel(towerId, f)), kFloorMonsters[f - 1],
                           static_cast<std::int8_t>(floorCount(f)),
                           static_cast<std::int8_t>(floor.passed ? 1 : 0),
                           static_cast<std::int8_t>(floor.star)});
  }
  return info;
}

client::TowerGiftRow giftOf(const TowerState& tower, int towerId, int type) {
  // 2 is claimed, 1 can be claimed, 0 lacks stars. The claim is tested first, so a taken gift does
  // not show as claimable again: 12 stars give 1 for type 1 until it is claimed, and 0 for type 2.
  const int stat = tower.claimed.count(type) != 0 ? 2 : tower.stars() >= kGiftStars[type] ? 1 : 0;
  // Two consecutive ids per tower: tower 1 has 320101 and 320102, tower 6 has 320111 and 320112.
  return {static_cast<std::int8_t>(type), 320100 + (towerId - 1) * 2 + type,
          static_cast<std::int8_t>(kGiftStars[type]), static_cast<std::int8_t>(stat)};
}

// Builds one monster of a floor, with its numbers derived from the floor level: level 168 gives
// 300 + 168 * 25 = 4500 and 20 + 168 * 4 = 692. The index counts from 0 and becomes a position
// counted from 1.
fightreport::SimFighter monsterFighter(int towerId, int floor, int index) {
  client::FighterVo vo =
      fightreport::monster(index + 1, floorMonster(towerId, floor), kFloorMonsters[floor - 1],
                           300 + floorLevel(towerId, floor) * 25);
  vo.turn_lv = floorLevel(towerId, floor);
  return {vo, 20 + floorLevel(towerId, floor) * 4, floorLevel(towerId, floor), {}};
}

// Built anew for each simulated battle, so a role that fights several monsters in turn starts each
// fight fresh.
std::vector<fightreport::SimFighter> ownSide(const DemoRole& role) {
  return {roleFighter(role), petFighter(role)};
}

// The reports of a challenge of `floor`: one per monster alone, or one against them all; and the win.
std::pair<std::vector<client::FightReport>, bool> fightFloor(FightWorld& fight, const DemoRole& role,
                                                             int towerId, int floor, bool together) {
  std::vector<client::FightReport> reports;
  bool won = true;
  // Held over the whole series, because each simulation draws from the shared generator.
  std::lock_guard<std::mutex> lock(fight.mutex);
  if (together) {
    std::vector<fightreport::SimFighter> monsters;
    for (int i = 0; i < std::min(3, floorCount(floor)); ++i)
      monsters.push_back(monsterFighter(towerId, floor, i));
    reports.push_back(fightreport::simulateBattle(ownSide(role), monsters, fight.random));
    won = reports.back().rewards.result == 1;
  } else {
    // Stops at the first loss, so the number of reports is the number of fights fought: losing to
    // the second of three monsters gives two reports. As a floor has at least one monster, won is
    // always the result of a real fight.
    for (int i = 0; i < floorCount(floor) && won; ++i) {
      reports.push_back(
          fightreport::simulateBattle(ownSide(role), {monsterFighter(towerId, floor, i)}, fight.random));
      won = reports.back().rewards.result == 1;
    }
  }
  return {std::move(reports), won};
}

void teachTowerState(World& world, peers::MessageTable& table) {
  using Ask = client::PurgatoryAskRequest;
  table.teach<Ask, 55201>("tower list", [&world](peers::GameServer& server, int connection, const Ask&) {
    std::optional<DemoRole> role = world.entered(connection);
    if (!role) return;
    client::TowerListRecord list;
    std::lock_guard<std::mutex> lock(world.part<PurgatoryWorld>().mutex);
    const TowerProgress& progress = world.part<PurgatoryWorld>().towersByRole[role->id];
    list.remainEnterNumber = static_cast<std::int8_t>(progress.picked == 0 ? 1 : 0);
    for (int t = 1; t <= kTowers; ++t) {
      // Before a tower is picked the level decides: level 100 opens towers 1 to 3, level 500 all
      // six. Afterwards just the picked tower is open, whatever the level.
      const bool open = progress.picked == 0 ? role->level >= (t <= 3 ? kOpenLevel : kHighTowerLevel)
                                             : progress.picked == t;
      list.towers.push_back({static_cast<std::int8_t>(t), static_cast<std::int8_t>(open ? 1 : 0)});
    }
    server.send(connection, list);
  });
  using Tower = client::TowerRequest;
  teachTowerCall<Tower, 55202>(world, table, "tower floors",
                               [&world](peers::GameServer& server, int connection, const TowerCall& call) {
                                 std::lock_guard<std::mutex> lock(world.part<PurgatoryWorld>().mutex);
                                 TowerProgress& progress =
                                     world.part<PurgatoryWorld>().towersByRole[call.role->id];
                                 // The pick happens as a side effect of looking at the floors, and
                                 // later requests for other towers do not change it. Below level
                                 // 100 the floors are still shown, but nothing is picked, so
                                 // challenges are refused.
                                 if (progress.picked == 0 && call.role->level >= kOpenLevel)
                                   progress.picked = call.towerId;
                                 server.send(connection, infoOf(progress, call.towerId));
                               });
  teachTowerCall<Tower, 55211>(
      world, table, "tower boss", [&world](peers::GameServer& server, int connection, const TowerCall& call) {
        client::TowerBossRecord boss;
        std::lock_guard<std::mutex> lock(world.part<PurgatoryWorld>().mutex);
        const TowerState& tower =
            stateOf(world.part<PurgatoryWorld>().towersByRole[call.role->id], call.towerId);
        // With no boss waiting the record goes out with its default values, so the client still
        // gets an answer.
        if (tower.boss)
          boss = {tower.boss->monId, tower.boss->name, static_cast<std::int16_t>(tower.boss->level),
                  static_cast<std::int8_t>(tower.boss->count)};
        server.send(connection, boss);
      });
  table.teach<Ask, 55210>("tower packets", [&world](peers::GameServer& server, int connection, const Ask&) {
    std::optional<DemoRole> role = world.entered(connection);
    if (!role) return;
    client::TowerPacketRecord packets;
    std::lock_guard<std::mutex> lock(world.part<PurgatoryWorld>().mutex);
    // Walks the towers the role has touched so far; an untouched one has no stars and so no gift
    // to claim.
    for (auto& [t, tower] : world.part<PurgatoryWorld>().towersByRole[role->id].towers) {
      if (giftOf(tower, t, 1).stat == 1 || giftOf(tower, t, 2).stat == 1)
        packets.towers.push_back({static_cast<std::int8_t>(t)});
    }
    server.send(connection, packets);
  });
}

template <int Id>
void teachGiftClaim(World& world, peers::MessageTable& table, int type) {
  teachTowerCall<client::TowerClaimRequest, Id>(
      world, table, "tower gift claim",
      [&world, type](peers::GameServer& server, int connection, const TowerCall& call) {
        PurgatoryWorld& towers = world.part<PurgatoryWorld>();
        std::optional<client::TowerGiftRow> gift;
        {
          std::lock_guard<std::mutex> lock(towers.mutex);
          gift = giftOf(stateOf(towers.towersByRole[call.role->id], call.towerId), call.towerId, type);
        }
        // The order of the tests matters: giving the gift changes the bag, so it comes last, after
        // the gift is found claimable and the request names the right star count (10 for type 1,
        // 20 for type 2). If the bag does not take it, the claim is not recorded and the state
        // stays 1.
        bool claimed = gift->stat == 1 && call.second == kGiftStars[type] &&
                       giveGiftEntered(world, server, connection, gift->id) == kBagDone;
        if (claimed) {
          std::lock_guard<std::mutex> lock(towers.mutex);
          // The state is looked up again because the lock was released while the bag was filled. A
          // type already in the set makes insert report false, and the answer is then 0.
          claimed = stateOf(towers.towersByRole[call.role->id], call.towerId).claimed.insert(type).second;
        }
        // The same record answers several requests, so the message number has to be given
        // explicitly.
        server.send<Id>(connection, client::PurgatoryResultRecord{claimed ? std::int8_t{1} : std::int8_t{0}});
      });
}

void teachTowerGifts(World& world, peers::MessageTable& table) {
  teachTowerCall<client::TowerGiftRequest, 55203>(
      world, table, "tower gifts",
      [&world](peers::GameServer& server, int connection, const TowerCall& call) {
        client::TowerGiftListRecord list;
        std::lock_guard<std::mutex> lock(world.part<PurgatoryWorld>().mutex);
        const TowerState& tower =
            stateOf(world.part<PurgatoryWorld>().towersByRole[call.role->id], call.towerId);
        for (int type = 1; type <= 2; ++type) {
          // Selector 1 or 2 asks for one gift and 3 for both; other values get an empty list.
          if (call.second == 3 || call.second == type)
            list.gifts.push_back(giftOf(tower, call.towerId, type));
        }
        server.send(connection, list);
      });
  teachGiftClaim<55205>(world, table, 1);
  teachGiftClaim<55206>(world, table, 2);
}

// Both ways to challenge share this code: 55208 fights the floor's monsters together for 3 stars,
// 55207 one after the other for 1 star.
template <int Id>
void teachTowerChallenge(World& world, peers::MessageTable& table) {
  teachTowerCall<client::TowerChallengeRequest, Id>(
      world, table, "tower challenge",
      [&world](peers::GameServer& server, int connection, const TowerCall& call) {
        const int floor = call.second;
        bool allowed = false;
        {
          std::lock_guard<std::mutex> lock(world.part<PurgatoryWorld>().mutex);
          TowerProgress& progress = world.part<PurgatoryWorld>().towersByRole[call.role->id];
          TowerState& tower = stateOf(progress, call.towerId);
          int lowest = 0;
          for (const auto& [f, state] : tower.floors) {
            if (!state.passed) {
              lowest = f;
              break;
            }
          }
          // The tower must be the picked one, the floor the lowest not yet passed, and the
          // cool-down over. With floors 1 to 3 passed, a request for floor 4 goes through, while 3
          // and 5 are refused.
          allowed =
              progress.picked == call.towerId && floor == lowest && DemoClock::now() >= tower.cooldownUntil;
        }
        client::TowerChallengeHead head;
        if (!allowed) {
          // A refusal is the head alone, with no report behind it.
          head.result = client::TowerChallengeHead::kDataError;
          server.send<Id>(connection, head);
          return;
        }
        // Runs with the PurgatoryWorld mutex released, as fightFloor takes the FightWorld mutex
        // itself; this way the two are not held together.
        auto [reports, won] =
            fightFloor(world.part<FightWorld>(), *call.role, call.towerId, floor, Id == 55208);
        {
          std::lock_guard<std::mutex> lock(world.part<PurgatoryWorld>().mutex);
          TowerState& tower = stateOf(world.part<PurgatoryWorld>().towersByRole[call.role->id], call.towerId);
          if (won) {
            tower.floors[floor].passed = true;
            // The maximum keeps a better star count the floor may already have.
            tower.floors[floor].star = std::max(tower.floors[floor].star, Id == 55208 ? 3 : 1);
          } else {
            // The wait belongs to the tower and not to the floor, and it blocks both kinds of
            // challenge.
            tower.cooldownUntil = DemoClock::now() + kCooldown;
          }
        }
        head.result = won ? std::int8_t{1} : std::int8_t{0};
        // Must match the number of reports written behind the head, since they follow in the same
        // message and the count tells how many there are.
        head.count = static_cast<std::int16_t>(reports.size());
        platform::MessageWriter answer = platform::recordMessage<Id>(head);
        for (const client::FightReport& report : reports) fightreport::writeReport(answer, report);
        server.send(connection, answer);
      });
}

void teachTowerFights(World& world, peers::MessageTable& table) {
  teachTowerChallenge<55207>(world, table);
  teachTowerChallenge<55208>(world, table);
  teachTowerCall<client::TowerRequest, 55212>(
      world, table, "tower boss fight",
      [&world](peers::GameServer& server, int connection, const TowerCall& call) {
        std::optional<TowerBossState> boss;
        {
          std::lock_guard<std::mutex> lock(world.part<PurgatoryWorld>().mutex);
          // Copied out, so that the fight needs no lock on the progress.
          boss = stateOf(world.part<PurgatoryWorld>().towersByRole[call.role->id], call.towerId).boss;
        }
        client::TowerBossFightHead head;
        client::FightReport report;
        {
          std::lock_guard<std::mutex> lock(world.part<FightWorld>().mutex);
          // With no boss waiting a fight is still simulated against a default one, so that the
          // answer has a report to carry; the result stays 0 whatever the outcome.
          client::FighterVo vo = fightreport::monster(
              1, boss ? boss->monId : 12140, boss ? boss->name : "神秘妖王", 2000 + call.role->level * 60);
          vo.turn_lv = boss ? boss->level : call.role->level;
          report = fightreport::simulateBattle(ownSide(*call.role),
                                               {{vo, 40 + call.role->level * 7, call.role->level * 2, {}}},
                                               world.part<FightWorld>().random);
        }
        head.result = static_cast<std::int8_t>(boss && report.rewards.result == 1 ? 1 : 0);
        // The reward goes in first and the boss is cleared after. If the bag refuses, the result
        // is still 1, but no goods are named and the boss stays.
        if (head.result == 1 && giveEntered(world, server, connection, {{kBossReward, 1}}) == kBagDone) {
          head.goodsId = kBossReward;
          head.count = 1;
          std::lock_guard<std::mutex> lock(world.part<PurgatoryWorld>().mutex);
          stateOf(world.part<PurgatoryWorld>().towersByRole[call.role->id], call.towerId).boss.reset();
        }
        platform::MessageWriter answer = platform::recordMessage(head);
        fightreport::writeReport(answer, report);
        server.send(connection, answer);
      });
}

void teachTowerSweep(World& world, peers::MessageTable& table) {
  teachTowerCall<client::TowerRequest, 55209>(
      world, table, "tower sweep",
      [&world](peers::GameServer& server, int connection, const TowerCall& call) {
        std::lock_guard<std::mutex> lock(world.part<PurgatoryWorld>().mutex);
        TowerState& tower = stateOf(world.part<PurgatoryWorld>().towersByRole[call.role->id], call.towerId);
        // The demo day never ends, so the 3-star floors are swept as they stand; a sweep wakes the
        // tower's mystery boss when none waits.
        const bool any = std::any_of(tower.floors.begin(), tower.floors.end(), [](const auto& floor) {
          return floor.second.passed && floor.second.star >= 3;
        });
        const int code = any ? 1 : 2;
        if (any && !tower.boss)
          tower.boss = TowerBossState{12140 - call.towerId, "神秘妖王", 100 + call.towerId * 90, 1};
        server.send<55209>(connection, client::PurgatoryResultRecord{static_cast<std::int8_t>(code)});
      });
}

}  // namespace

DEVSERVER_TEACHES(teachTowers);
void teachTowers(World& world, peers::MessageTable& table) {
  teachTowerState(world, table);
  teachTowerGifts(world, table);
  teachTowerFights(world, table);
  teachTowerSweep(world, table);
}

}  // namespace devserver
