// The elements of the demo world (40001-40004): four elements with steps up to 20 whose attributes grow
// with the step; a step costs shards of its element and gold coins and needs a role level. Three free
// studies a day bring shards of one element, premium studies (paid in diamonds) shards of all four, every
// fifth premium study of the day with a critical bonus; 5000 shards of one element exchange for 2500 of
// another. Refusals carry the codes of the client's result texts.

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>

#include "client/modules/element/ElementRecords.h"
#include "tools/devserver/world/DemoRole.h"
#include "tools/devserver/world/ElementsWorld.h"
#include "tools/devserver/world/EnteredRole.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

enum ElementCode {
  kFailed = 0,
  kDone = 1,
  kNoFreeStudy = 2,
  kNoDiamonds = 3,
  kTooFewToExchange = 4,
  kNoCoins = 5,
  kNoShards = 6,
  kLevelTooLow = 7
};
constexpr int kFreeStudy = 1, kPremiumStudy = 2;
constexpr int kBonusEvery = 5;

bool validType(int type) { return type >= 1 && type <= 4; }
std::size_t at(int type) { return static_cast<std::size_t>(type - 1); }

long long today() {
  using namespace std::chrono;
  return duration_cast<days>(system_clock::now().time_since_epoch()).count();
}

// The day's studies start again on a new day.
RoleElements& elementsOf(ElementsWorld& part, int roleId) {
  RoleElements& own = part.byRole[roleId];
  long long day = today();
  if (own.day != day) {
    own.day = day;
    own.freeStudies = ElementsWorld::kFreeStudies;
    own.premiumStudies = 0;
  }
  return own;
}

// The attributes element `type` gives at `step` (none at step 0): two property codes of the client's
// attribute names each.
std::vector<client::ElementAttrRow> attributesAt(int type, int step) {
  if (step <= 0) return {};
  struct Gain {
    std::int8_t code;
    int perStep;
  };
  constexpr std::array<std::array<Gain, 2>, 4> kGains = {{
      {{{7, 30}, {11, 5}}},    // fire: damage, critical
      {{{8, 25}, {12, 5}}},    // earth: defence, toughness
      {{{9, 20}, {10, 20}}},   // wind: hit, dodge
      {{{5, 200}, {13, 10}}},  // water: life, physical resistance
  }};
  std::vector<client::ElementAttrRow> attributes;
  for (const Gain& gain : kGains[at(type)]) attributes.push_back({gain.code, gain.perStep * step});
  return attributes;
}

int levelNeed(int step) { return (step + 1) * 20; }
int shardCost(int step) { return 500 * (step + 1); }
int coinCost(int step) { return 1000 * (step + 1); }
int bonusStep(int step) { return step / kBonusEvery * kBonusEvery; }

client::ElementRow rowOf(const RoleElements& own, int type) {
  const int step = own.steps[at(type)];
  const bool top = step >= ElementsWorld::kTopStep;
  const int reached = bonusStep(step);
  const int next = std::min(reached + kBonusEvery, ElementsWorld::kTopStep);
  client::ElementRow row;
  row.type = static_cast<std::int8_t>(type);
  row.step = static_cast<std::int8_t>(step);
  row.chip = own.chips[at(type)];
  row.atrrVoList = attributesAt(type, step);
  row.levNeed = static_cast<std::int16_t>(top ? 0 : levelNeed(step));
  row.atrrNextVoList = top ? std::vector<client::ElementAttrRow>{} : attributesAt(type, step + 1);
  row.steped = static_cast<std::int8_t>(reached);
  row.percent = static_cast<std::int16_t>(reached * 2);
  row.stepNot = static_cast<std::int8_t>(next);
  row.percentNot = static_cast<std::int16_t>(next * 2);
  row.costChip = top ? 0 : shardCost(step);
  row.coin = top ? 0 : coinCost(step);
  return row;
}

client::ElementStateRecord stateOf(const RoleElements& own) {
  client::ElementStateRecord state;
  for (int type = 1; type <= 4; ++type) state.elements.push_back(rowOf(own, type));
  state.freeCount = ElementsWorld::kFreeStudies;
  state.freeStudyCount = static_cast<std::int8_t>(own.freeStudies);
  state.gold = ElementsWorld::kPremiumPrice;
  return state;
}

client::ElementChips chipsOf(const RoleElements& own) {
  client::ElementChips chips{};
  for (std::size_t i = 0; i < chips.size(); ++i) chips[i] = own.chips[i];
  return chips;
}

// A study of `kind`; the result code. Changes the role's diamonds and the shards only on success.
int studyOnce(ElementsWorld& part, RoleElements& own, DemoRole& role, int kind, int& crit) {
  std::uniform_int_distribution<int> amount(100, 300);
  if (kind == kFreeStudy) {
    if (own.freeStudies <= 0) return kNoFreeStudy;
    --own.freeStudies;
    std::uniform_int_distribution<int> element(1, 4);
    own.chips[at(element(part.random))] += amount(part.random);
    return kDone;
  }
  if (kind != kPremiumStudy) return kFailed;
  if (role.golds < ElementsWorld::kPremiumPrice) return kNoDiamonds;
  role.golds -= ElementsWorld::kPremiumPrice;
  ++own.premiumStudies;
  crit = own.premiumStudies % (2 * kBonusEvery) == 0 ? 100 : own.premiumStudies % kBonusEvery == 0 ? 50 : 0;
  for (int& chips : own.chips) chips += amount(part.random) * (100 + crit) / 100;
  return kDone;
}

int exchangeOnce(RoleElements& own, int from, int to) {
  if (!validType(from) || !validType(to) || from == to) return kFailed;
  if (own.chips[at(from)] < ElementsWorld::kGiven) return kTooFewToExchange;
  own.chips[at(from)] -= ElementsWorld::kGiven;
  own.chips[at(to)] += ElementsWorld::kTaken;
  return kDone;
}

int stepUp(RoleElements& own, DemoRole& role, int type) {
  if (!validType(type)) return kFailed;
  const int step = own.steps[at(type)];
  if (step >= ElementsWorld::kTopStep) return kFailed;
  if (role.level < levelNeed(step)) return kLevelTooLow;
  if (own.chips[at(type)] < shardCost(step)) return kNoShards;
  if (role.coins < coinCost(step)) return kNoCoins;
  own.chips[at(type)] -= shardCost(step);
  role.coins -= coinCost(step);
  ++own.steps[at(type)];
  return kDone;
}

}  // namespace

DEVSERVER_TEACHES(teachElements);
void teachElements(World& world, peers::MessageTable& table) {
  World* whole = &world;
  // Runs `rule` on the connection's role (changeable) and its elements, both locked; the changed role,
  // or nothing when no role is entered. The currencies are pushed when `rule` says it spent some.
  auto withElements = [whole](peers::GameServer& server, int connection, auto rule) {
    ElementsWorld& part = whole->part<ElementsWorld>();
    bool spent = false;
    std::optional<DemoRole> changed;
    {
      std::lock_guard lock(part.mutex);
      changed = changeEnteredRole(
          *whole, connection, [&](DemoRole& role) { spent = rule(part, elementsOf(part, role.id), role); });
    }
    if (changed && spent) server.send(connection, currencyPush(*whole, *changed));
    return changed.has_value();
  };
  using Ask = client::ElementAskRequest;
  table.teach<Ask>("elements", [withElements](peers::GameServer& server, int connection, const Ask&) {
    client::ElementStateRecord state;
    withElements(server, connection, [&](ElementsWorld&, RoleElements& own, DemoRole&) {
      state = stateOf(own);
      return false;
    });
    server.send(connection, state);
  });
  using Study = client::ElementStudyRequest;
  table.teach<Study>(
      "element study", [withElements](peers::GameServer& server, int connection, const Study& asked) {
        client::ElementStudyAnswer answer;
        withElements(server, connection, [&](ElementsWorld& part, RoleElements& own, DemoRole& role) {
          int crit = 0;
          answer.result = static_cast<std::int8_t>(studyOnce(part, own, role, asked.kind, crit));
          answer.chips = chipsOf(own);
          answer.freeCount = ElementsWorld::kFreeStudies;
          answer.freeStudyCount = static_cast<std::int8_t>(own.freeStudies);
          answer.gold = ElementsWorld::kPremiumPrice;
          answer.crit = static_cast<std::int16_t>(crit);
          return answer.result == kDone && asked.kind == kPremiumStudy;
        });
        server.send(connection, answer);
      });
  using Exchange = client::ElementExchangeRequest;
  table.teach<Exchange>("element exchange",
                        [withElements](peers::GameServer& server, int connection, const Exchange& asked) {
                          client::ElementExchangeAnswer answer;
                          withElements(server, connection, [&](ElementsWorld&, RoleElements& own, DemoRole&) {
                            answer.result = static_cast<std::int8_t>(exchangeOnce(own, asked.from, asked.to));
                            answer.chips = chipsOf(own);
                            return false;
                          });
                          server.send(connection, answer);
                        });
  using Upgrade = client::ElementUpgradeRequest;
  table.teach<Upgrade>(
      "element step", [withElements](peers::GameServer& server, int connection, const Upgrade& asked) {
        client::ElementUpgradeAnswer answer;
        withElements(server, connection, [&](ElementsWorld&, RoleElements& own, DemoRole& role) {
          answer.result = static_cast<std::int8_t>(stepUp(own, role, asked.type));
          return answer.result == kDone;
        });
        server.send(connection, answer);
      });
}

}  // namespace devserver
