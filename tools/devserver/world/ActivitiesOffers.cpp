// The activities of the demo world that sell, draw or grow: the spending and
// lucky wheels (slots drawn from the activities' seeded generator), the
// limited packs with their stock and daily limits, the red-packet rebate, the
// treasure box, the rebate wheel, the fruit tree and the growth funds.

#include <algorithm>

#include "tools/devserver/world/ActivitiesTeaching.h"

namespace devserver {
namespace {

using client::ActivityActionRequest;
using client::ActivityIdRequest;
using client::ActivityInfoRequest;
using client::ActivityNumberRequest;
using client::ActivityPanelRequest;
using client::ActivityResult;
using Activities = ActivitiesWorld::Activities;
using Clock = std::chrono::steady_clock;

// Runs the activities in which a role spins, buys, opens or grows something. A typical action
// handler tests the refusals first, takes diamonds through payDiamonds only when nothing else
// stands in the way, then changes the role's record and answers with a result code, where 1 means
// done. The panel handlers send records built from the same state and mostly the same price
// constants, so they show what the next action will meet. The wheels draw from one generator in
// ActivitiesWorld that is shared by all roles, not kept per role.
constexpr std::int8_t kSoldOut = 3, kLimitReached = 4, kSpinsUsed = 14;
constexpr std::int8_t kBottleFull = 11, kBottleNotFull = 12, kNotRipe = 15, kAllHarvested = 16;
// The codes have a meaning only within their own activity: 4 is a reached limit for a pack and a
// too low VIP level for the fund, and 3 is sold out, no tries left or already bought. Compare them
// only with the answer of the same message.
constexpr std::int8_t kRebateUsed = 4, kNoTries = 3, kTooLowVip = 4, kFundClaimed = 2, kFundBought = 3;
constexpr std::int8_t kNotOpenable = 13;
constexpr int kPackets = 3, kPacketStep = 500, kRebateShare = 30;

// The slots are numbered 1 to 8, the range drawStops draws from; a table with more or fewer rows
// needs that range changed with it.
const std::vector<client::WheelSlotRow> kSpendSlots = {{1, 1001, 50}, {2, 1000, 20000}, {3, 63001, 5},
                                                       {4, 65003, 1}, {5, 1001, 200},   {6, 61001, 2},
                                                       {7, 64001, 1}, {8, 1000, 50000}};
const std::vector<client::WheelSlotRow> kLuckySlots = {{1, 1001, 100}, {2, 1000, 10000}, {3, 63001, 10},
                                                       {4, 400107, 1}, {5, 1001, 500},   {6, 61002, 1},
                                                       {7, 391006, 1}, {8, 1000, 100000}};
// The multipliers of the rebate wheel, x 10.
constexpr int kRebateTimes[] = {30, 32, 40, 22, 26};

// Draws each stop independently, so a slot can come up several times in one batch. The generator
// is taken by reference and moves on with every draw; a copy would repeat the same stops at each
// spin.
std::vector<client::SpinStop> drawStops(std::mt19937& draws, int times) {
  std::uniform_int_distribution<int> slot(1, 8);
  std::vector<client::SpinStop> stops;
  for (int i = 0; i < times; ++i) stops.push_back({static_cast<std::int8_t>(slot(draws))});
  return stops;
}

// One generator serves both wheels and the rebate wheel, so a spin on one shifts what the others
// draw next.
std::mt19937& drawsOf(World& world) { return world.part<ActivitiesWorld>().draws; }

void teachWheels(World& world, peers::MessageTable& table) {
  teachActivity<ActivityPanelRequest, 30020>(
      world, table, "spending wheel", [](peers::GameServer& s, int c, Activities& mine, const auto&) {
        s.send(c, client::SpendWheelRecord{static_cast<std::int16_t>(mine.spendSpins), 0, kSpendSlots});
      });
  teachActivity<ActivityInfoRequest, 30070>(
      world, table, "lucky wheel", [](peers::GameServer& s, int c, Activities& mine, const auto&) {
        // Shows the same two constants that the spin handler charges, so the price on the panel
        // and the price paid cannot drift apart.
        s.send(c, client::BigWheelRecord{static_cast<std::int16_t>(mine.freeSpins),
                                         ActivitiesWorld::kBigRollPrice, ActivitiesWorld::kBigRollPrice10,
                                         kLuckySlots});
      });
  World* w = &world;
  teachActivity<ActivityNumberRequest, 30021>(
      world, table, "spending wheel spin",
      [w](peers::GameServer& s, int c, Activities& mine, const auto& asked) {
        client::SpinAnswer answer;
        // Any number other than 10 counts as a single spin.
        int times = asked.number == 10 ? 10 : 1;
        // A batch is served whole or not at all: with 7 spins left, a request for 10 is answered
        // with 14 and the 7 remain.
        if (times > mine.spendSpins) {
          answer.result = kSpinsUsed;
        } else {
          mine.spendSpins -= times;
          answer.result = 1;
          answer.stops = drawStops(drawsOf(*w), times);
        }
        // This wheel takes no diamonds, but the balance goes out with every answer, refusals
        // included.
        answer.golds = static_cast<std::int32_t>(diamondsOf(*w, c));
        s.send<30021>(c, answer);
      });
  teachActivity<ActivityNumberRequest, 30071>(
      world, table, "lucky wheel spin",
      [w](peers::GameServer& s, int c, Activities& mine, const auto& asked) {
        client::SpinAnswer answer;
        int times = asked.number == 10 ? 10 : 1;
        int price = times == 10 ? ActivitiesWorld::kBigRollPrice10 : ActivitiesWorld::kBigRollPrice;
        // Free spins have to cover the whole batch. With 4 left, a request for 10 pays the full
        // price of ten and the 4 stay; a single spin uses one of them.
        bool free = mine.freeSpins >= times;
        // payDiamonds is not called when the spin is free, as the left side already decides the
        // test. Swapping the two would charge for free spins.
        if (free || payDiamonds(*w, c, price)) {
          if (free) mine.freeSpins -= times;
          answer.result = 1;
          answer.stops = drawStops(drawsOf(*w), times);
        } else {
          answer.result = kActivityNoDiamonds;
        }
        // Read after the payment, so the client gets the balance that is left.
        answer.golds = static_cast<std::int32_t>(diamondsOf(*w, c));
        s.send<30071>(c, answer);
      });
}

// Buys pack `number` of `packs`: the result code.
std::int8_t buyPack(World& world, int connection, std::vector<client::GiftPackRow>& packs,
                    std::map<int, int>& bought, int number, int key) {
  auto pack = std::find_if(packs.begin(), packs.end(),
                           [number](const client::GiftPackRow& row) { return row.gift_number == number; });
  // An unknown pack number ends here with 0, before `pack` is dereferenced.
  if (pack == packs.end()) return 0;
  if (pack->gift_leftNum <= 0) return kSoldOut;
  // A gift_buyNum of 999 stands for no limit on purchases, though the stock still counts down. For
  // other packs a first look at bought[key] creates the count at 0.
  if (pack->gift_buyNum != 999 && bought[key] >= pack->gift_buyNum) return kLimitReached;
  // The payment comes last of the tests, so a pack that is sold out or at its limit costs nothing.
  // Past this line the purchase stands, and stock and count have to change together.
  if (!payDiamonds(world, connection, pack->gift_price)) return kActivityNoDiamonds;
  --pack->gift_leftNum;
  ++bought[key];
  return 1;
}

void teachPacks(World& world, peers::MessageTable& table) {
  teachActivity<ActivityInfoRequest, 30000>(world, table, "limited purchase",
                                            [](peers::GameServer& s, int c, Activities& mine, const auto&) {
                                              s.send<30000>(c, client::GiftPackListRecord{mine.packs});
                                            });
  teachActivity<ActivityPanelRequest, 30170>(world, table, "merged-server purchase",
                                             [](peers::GameServer& s, int c, Activities& mine, const auto&) {
                                               s.send<30170>(c, client::GiftPackListRecord{mine.crossPacks});
                                             });
  World* w = &world;
  teachActivity<ActivityNumberRequest, 30001>(
      world, table, "buy limited pack",
      [w](peers::GameServer& s, int c, Activities& mine, const auto& asked) {
        std::int8_t result = buyPack(*w, c, mine.packs, mine.bought, asked.number, asked.number);
        s.send<30001>(c, client::PurchaseAnswer{result, static_cast<std::int32_t>(diamondsOf(*w, c))});
      });
  teachActivity<ActivityNumberRequest, 30171>(
      world, table, "buy merged-server pack",
      [w](peers::GameServer& s, int c, Activities& mine, const auto& asked) {
        // Both shops count purchases in the same map, so the merged-server packs are kept 100
        // higher: pack 1 there counts under 101, pack 1 of the limited shop under 1. Limited packs
        // numbered above 100 could collide with them.
        std::int8_t result = buyPack(*w, c, mine.crossPacks, mine.bought, asked.number, 100 + asked.number);
        s.send<30171>(c, client::PurchaseAnswer{result, static_cast<std::int32_t>(diamondsOf(*w, c))});
      });
}

// Describes the next packet: 500 with none opened, 1000 after one. The sign turns from 1 to 2 once
// three packets are open, the same limit at which the open handler refuses.
client::RebateRecord rebateOf(const Activities& mine) {
  std::int8_t sign = mine.packetsOpened >= kPackets ? 2 : 1;
  return {ActivitiesWorld::kDay, kPacketStep * (mine.packetsOpened + 1), sign, 0, kRebateShare};
}

// The price of a single opening is shown as 0 until the free one is used, matching what the open
// handler charges.
client::BoxRecord boxOf(World& world, int connection, const Activities& mine) {
  return {ActivitiesWorld::kDay * 2,
          mine.freeBoxUsed ? ActivitiesWorld::kBoxPrice : 0,
          ActivitiesWorld::kBoxPrice10,
          1,
          10,
          330016,
          static_cast<std::int32_t>(diamondsOf(world, connection))};
}

void teachPacketsAndBox(World& world, peers::MessageTable& table) {
  World* w = &world;
  teachActivity<ActivityInfoRequest, 30120>(
      world, table, "red-packet rebate",
      [](peers::GameServer& s, int c, Activities& mine, const auto&) { s.send(c, rebateOf(mine)); });
  teachActivity<ActivityActionRequest, 30121>(
      world, table, "open red packet rebate", [](peers::GameServer& s, int c, Activities& mine, const auto&) {
        client::RebateOpenAnswer answer;
        if (mine.packetsOpened >= kPackets) {
          answer.result = kNotOpenable;
        } else {
          // Packets are worth 500, 1000 and 1500, and 30 percent of that is paid: 150, 300 and
          // 450. Multiplying before dividing keeps the integer result exact, and the counter rises
          // only afterwards, or the first packet would pay 300.
          answer = {1, kRebateShare, kPacketStep * (mine.packetsOpened + 1) * kRebateShare / 100};
          ++mine.packetsOpened;
        }
        s.send(c, answer);
      });
  teachActivity<ActivityPanelRequest, 30140>(
      world, table, "treasure box",
      [w](peers::GameServer& s, int c, Activities& mine, const auto&) { s.send(c, boxOf(*w, c, mine)); });
  teachActivity<ActivityNumberRequest, 30141>(
      world, table, "open treasure box",
      [w](peers::GameServer& s, int c, Activities& mine, const auto& asked) {
        std::int8_t result = 1;
        // Only a request for number 1 can use the free opening; number 2 pays its own price and
        // leaves the free one untouched. Once it is used, number 1 costs kBoxPrice like any other
        // number.
        if (asked.number == 1 && !mine.freeBoxUsed) {
          mine.freeBoxUsed = true;
        } else {
          int price = asked.number == 2 ? ActivitiesWorld::kBoxPrice10 : ActivitiesWorld::kBoxPrice;
          if (!payDiamonds(*w, c, price)) result = kActivityNoDiamonds;
        }
        s.send<30141>(c, ActivityResult{result});
      });
}

client::RebateWheelRecord rebateWheelOf(const Activities& mine) {
  // The first spin is free, so the price is 0 until rebateSpun is set.
  int price = mine.rebateSpun ? ActivitiesWorld::kRebateSpinPrice : 0;
  return {static_cast<std::int8_t>(mine.rebateTimes), static_cast<std::int8_t>(mine.rebateTries), price};
}

void teachRebateWheel(World& world, peers::MessageTable& table) {
  teachActivity<ActivityInfoRequest, 30160>(
      world, table, "rebate wheel",
      [](peers::GameServer& s, int c, Activities& mine, const auto&) { s.send(c, rebateWheelOf(mine)); });
  World* w = &world;
  teachActivity<ActivityActionRequest, 30161>(
      world, table, "spin rebate wheel", [w](peers::GameServer& s, int c, Activities& mine, const auto&) {
        std::int8_t result = 1;
        // Tries are tested before payment, so a role with none left is not charged.
        if (mine.rebateTries <= 0) {
          // The first spin passes the next test without calling payDiamonds, because rebateSpun is
          // still false; from the second on, a failed payment uses up no try.
          result = kNoTries;
        } else if (mine.rebateSpun && !payDiamonds(*w, c, ActivitiesWorld::kRebateSpinPrice)) {
          result = kActivityNoDiamonds;
        } else {
          // Both ends of the distribution are included, hence the size less one as the last index.
          std::uniform_int_distribution<std::size_t> pick(0, std::size(kRebateTimes) - 1);
          // Each spin replaces the multiplier before it, even with a lower one. It is stored times
          // ten, so 32 means 3.2.
          mine.rebateTimes = kRebateTimes[pick(drawsOf(*w))];
          mine.rebateSpun = true;
          --mine.rebateTries;
        }
        (void)kRebateUsed;
        s.send<30161>(c, ActivityResult{result});
      });
}

// Whole seconds until the bottle is full, and 0 once that moment has passed. The cast drops
// fractions, so with 0.9 seconds left the bottle already counts as full. Filling, watering and the
// panel all ask here and therefore agree.
int bottleSeconds(const Activities& mine) {
  auto left = std::chrono::duration_cast<std::chrono::seconds>(mine.bottleFullAt - Clock::now()).count();
  return static_cast<int>(std::max<long long>(0, left));
}

client::TreeRecord treeOf(const Activities& mine) {
  return {ActivitiesWorld::kDay / 2, static_cast<std::int16_t>(mine.grow), bottleSeconds(mine),
          ActivitiesWorld::kBottleFillPrice, mine.fruits};
}

void teachTree(World& world, peers::MessageTable& table) {
  World* w = &world;
  teachActivity<ActivityPanelRequest, 30110>(
      world, table, "fruit tree",
      [](peers::GameServer& s, int c, Activities& mine, const auto&) { s.send(c, treeOf(mine)); });
  teachActivity<ActivityIdRequest, 30111>(
      world, table, "pick fruit", [](peers::GameServer& s, int c, Activities& mine, const auto& asked) {
        std::int8_t result = 0;
        // Taken before the loop changes anything, so picking the last ripe fruit is still answered
        // with 1; from the next request on, every pick gets 16, even for an id no fruit has.
        bool all =
            std::all_of(mine.fruits.begin(), mine.fruits.end(), [](const auto& f) { return f.status == 1; });
        for (client::FruitRow& fruit : mine.fruits) {
          if (fruit.groupValue != asked.id) continue;
          // Status 0 is unripe (15), 1 is picked (16) and 2 is ripe, which a pick turns into 1. An
          // id that matches no fruit leaves the result at 0.
          result = fruit.status == 2 ? 1 : (fruit.status == 1 ? kAllHarvested : kNotRipe);
          if (result == 1) fruit.status = 1;
        }
        if (all) result = kAllHarvested;
        s.send<30111>(c, ActivityResult{result});
      });
  teachActivity<ActivityActionRequest, 30112>(
      world, table, "fill bottle", [w](peers::GameServer& s, int c, Activities& mine, const auto&) {
        std::int8_t result = 1;
        // A full bottle is refused before the payment, so nobody pays for a fill that changes
        // nothing.
        if (bottleSeconds(mine) == 0) {
          result = kBottleFull;
        } else if (!payDiamonds(*w, c, ActivitiesWorld::kBottleFillPrice)) {
          result = kActivityNoDiamonds;
        } else {
          // A bottle due now has 0 seconds left, which lets the tree be watered at once.
          mine.bottleFullAt = Clock::now();
        }
        s.send<30112>(c, ActivityResult{result});
      });
  teachActivity<ActivityActionRequest, 30113>(
      world, table, "water tree", [](peers::GameServer& s, int c, Activities& mine, const auto&) {
        std::int8_t result = 1;
        if (bottleSeconds(mine) > 0) {
          result = kBottleNotFull;
        } else {
          // Growth has to rise before the fruits are compared with it: going from 20 to 30 ripens
          // the fruit of 30 in the same watering.
          mine.grow += 10;
          mine.bottleFullAt = Clock::now() + std::chrono::seconds(ActivitiesWorld::kBottleRefillSeconds);
          // Only status 0 may turn ripe; without that test a fruit already picked would become
          // ripe again and could be picked twice.
          for (client::FruitRow& fruit : mine.fruits)
            if (fruit.status == 0 && fruit.groupValue <= mine.grow) fruit.status = 2;
        }
        s.send<30113>(c, ActivityResult{result});
      });
}

// Turns the two claimed sets into the lists the client reads, in ascending order of level since
// the sets are sorted. The reward table is the same for every role.
client::FundRecord fundOf(const Activities& mine) {
  client::FundRecord fund;
  fund.normal = mine.normalFund ? 1 : 0;
  fund.high = mine.highFund ? 1 : 0;
  for (int level : mine.normalClaimed) fund.normalVoList.push_back({static_cast<std::int16_t>(level)});
  for (int level : mine.highClaimed) fund.highVoList.push_back({static_cast<std::int16_t>(level)});
  fund.rewardVoList = fundRewards();
  return fund;
}

void teachFund(World& world, peers::MessageTable& table) {
  World* w = &world;
  teachActivity<ActivityPanelRequest, 36001>(
      world, table, "growth fund",
      [](peers::GameServer& s, int c, Activities& mine, const auto&) { s.send(c, fundOf(mine)); });
  teachActivity<ActivityNumberRequest, 36002>(
      world, table, "buy growth fund", [w](peers::GameServer& s, int c, Activities& mine, const auto& asked) {
        bool high = asked.number == 2;
        // Bound to the flag of the fund asked for, so setting it below buys the right one. For a
        // number other than 1 or 2 it refers to the normal fund, but the first test refuses before
        // it is used.
        bool& bought = high ? mine.highFund : mine.normalFund;
        std::int8_t result = 1;
        if (asked.number != 1 && asked.number != 2) {
          result = 0;
        } else if (bought) {
          // Tested before VIP level and price, so buying the same fund twice takes no diamonds the
          // second time.
          result = kFundBought;
        } else if (vipLevelOf(*w, c) < (high ? 5 : 1)) {
          result = kTooLowVip;
        } else if (!payDiamonds(*w, c, high ? 58888 : 8888)) {
          // The normal fund asks for VIP 1 and 8888 diamonds, the high fund for VIP 5 and 58888.
          result = kActivityNoDiamonds;
        } else {
          bought = true;
        }
        s.send<36002>(c, ActivityResult{result});
      });
  teachActivity<client::FundAwardRequest, 36003>(
      world, table, "growth fund reward",
      [w](peers::GameServer& s, int c, Activities& mine, const auto& asked) {
        bool high = asked.fundType == 2;
        std::optional<DemoRole> role = w->entered(c);
        std::set<int>& claimed = high ? mine.highClaimed : mine.normalClaimed;
        std::int8_t result = 0;
        // Both calls return the same static table, so the two iterators belong together. Only
        // levels in that table can be claimed.
        bool known = std::any_of(fundRewards().begin(), fundRewards().end(),
                                 [&](const client::FundRewardRow& row) { return row.lev == asked.level; });
        if (claimed.count(asked.level)) {
          // `role` is tested before its level is read, as the connection may have no entered role.
          // At level 50 the reward of 50 can be claimed and the one of 80 gets 0, as does a reward
          // of a fund not bought.
          result = kFundClaimed;
        } else if (known && role && role->level >= asked.level && (high ? mine.highFund : mine.normalFund)) {
          claimed.insert(asked.level);
          result = 1;
        }
        s.send<36003>(c, ActivityResult{result});
      });
}

}  // namespace

const std::vector<client::FundRewardRow>& fundRewards() {
  // Built on the first call and kept to the end of the program, so callers may hold the reference.
  static const std::vector<client::FundRewardRow> rewards = [] {
    std::vector<client::FundRewardRow> rows;
    for (int level : {10, 30, 50, 80, 100, 150, 200}) {
      client::FundRewardRow row;
      row.lev = static_cast<std::int16_t>(level);
      // The amount of 1001 grows with the level: at 50 the normal row gives 1000 and the high row
      // 6000, six times as much. The other amounts are the same at each level.
      row.normalGoosList = {{1001, level * 20}, {63001, 5}};
      row.highGoosList = {{1001, level * 120}, {63001, 20}, {65003, 2}, {61001, 1}};
      rows.push_back(std::move(row));
    }
    return rows;
  }();
  return rewards;
}

void teachActivityOffers(World& world, peers::MessageTable& table) {
  teachWheels(world, table);
  teachPacks(world, table);
  teachPacketsAndBox(world, table);
  teachRebateWheel(world, table);
  teachTree(world, table);
  teachFund(world, table);
}

DEVSERVER_TEACHES(teachActivityOffers);

}  // namespace devserver
