#pragma once
// The bag feature's part of the demo world: every role's items by location,
// its bag's numbers, its pending wash results, and the rules the demo server
// applies to item requests (wear, sell, strengthen, wash, god equipment),
// refusals as well as successes. Washing rerolls with a seeded random source.
// Every part of the world that gives a role goods gives them through
// `BagWorld::give` (on the entered role: `giveEntered`), which says what to push.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <vector>

#include "client/config/Config.h"
#include "client/modules/bag/BagRecords.h"

namespace peers {
class GameServer;
}

namespace devserver {

struct DemoRole;
struct RoleProgress;
struct World;

// The wash lock item, and the kinds of an item's main and wash property lines.
inline constexpr int kWashLock = 61002;
inline constexpr int kMainProp = 1;
inline constexpr int kWashProp = 3;

// What a demo equipment type id says of itself: 2000000 + slot x 10000 + career x 1000 + tier x 10 + colour.
struct DemoEquipType {
  int slot = 0;
  int career = 0;
  int level = 0;
  int color = 0;
};
std::optional<DemoEquipType> demoEquipType(int typeId);

// The god experience that reaching `godLevel` takes (0 outside 1..15).
int demoGodLevelNeed(int godLevel);

struct RoleBag {
  std::vector<client::GoodsRecord> worn;
  std::vector<client::GoodsRecord> bag;
  std::vector<client::GoodsRecord> pets;
  int maxNum = 60;
  int upNeedGolds = 50;
  int fireValue = 120;
  // Item id -> the results of its last wash, until one is kept.
  std::map<int, std::vector<client::WashGroup>> pendingWash;

  std::vector<client::GoodsRecord>& at(int location);
  // The item `id` in the bag or worn, or nullptr.
  client::GoodsRecord* find(int id);
  // Removes `count` of type `typeId` from the bag's stacks; false (nothing removed) when it holds fewer.
  bool take(int typeId, int count);
  int count(int typeId) const;
  client::ItemListRecord listOf(int location) const;
};

// Result codes the demo rules answer (the client's result tables).
enum BagCode {
  kBagFailed = 0,
  kBagDone = 1,
  kBagAtMost = 2,
  kBagNoCoins = 3,
  kBagNoDiamonds = 4,
  kBagNotEnough = 6,
  kBagNotInBag = 7,
  kBagCannotSell = 13,
  kEquipMissing = 2,
  kEquipNotInBag = 3,
  kEquipNotWearable = 4,
  kEquipWrongCareer = 6,
  kEquipNotWorn = 8,
  kStrengthOnlyEquip = 13,
  kStrengthAtMost = 14,
  kStrengthNoCoins = 15,
  kStrengthNoStones = 16,
  kWashOnlyEquip = 17,
  kWashGreenOrBetter = 19,
  kWashNothingToKeep = 20,
  kWashNoLines = 20,  // the same text: no wash line to replace
  kWashNoLocks = 22,
  kEquipTooHigh = 24,
  kGodPassNotGod = 25,
  kGodPassTargetGod = 26,
  kGodPassOtherSlot = 28,
  kGodEatRefused = 29,
};

// What a change to a role's goods asks to tell the client after its answer.
struct BagPushes {
  bool currencies = false;    // 13003
  std::vector<int> lists;     // 15001 of these locations
  client::GainRecord gained;  // 15006, sent when it lists an item
  // The lists asked for, as they stood under the bag's lock (filled by changeEnteredBag).
  std::vector<client::ItemListRecord> listed;
};

struct BagWorld {
  static constexpr int kStrengthTop = 15;
  static constexpr std::uint32_t kWashSeed = 20261227;

  std::mutex mutex;
  std::map<int, RoleBag> byRole;
  std::mt19937 random{kWashSeed};
  int nextItemId = 900000;
  // The client's item catalogue and gift contents, which tell how goods stack and what a gift holds.
  client::config::Config tables;

  BagWorld();
  // The bag of `role` (filled with the demo items on first use).
  RoleBag& of(const DemoRole& role);

  // Gives the role `goods` (type id, count): coins and diamonds to the role, prestige and honour to its
  // `progress`, any other item onto the bag's stacks of its type as far as the catalogue lets it stack and
  // then into new places, each piece of equipment as a new item. All or nothing: when the new places would
  // overfill the bag nothing is given and the answer is kBagAtMost. On success `pushes` asks for the
  // currencies and the bag list as they changed and lists the goods gained.
  int give(RoleBag& bag, DemoRole& role, RoleProgress& progress, const std::vector<client::GainRow>& goods,
           BagPushes& pushes);
  // The same for goods that all go into the bag (no currency among them), for a rule that has no role at
  // hand.
  int giveItems(RoleBag& bag, const std::vector<client::GainRow>& goods, BagPushes& pushes);
  // Takes out of the bag what `takeOut` removes from it and gives `goods` in its place (see give): all or
  // nothing, so when the goods find no room even after the taking the bag is as it was and the answer is
  // kBagAtMost. On success `pushes` asks for the bag list as well.
  int exchange(RoleBag& bag, DemoRole& role, RoleProgress& progress,
               const std::function<void(RoleBag&)>& takeOut, const std::vector<client::GainRow>& goods,
               BagPushes& pushes);
  // Whether `goods` would find room in `bag`.
  bool hasRoom(const RoleBag& bag, const std::vector<client::GainRow>& goods) const;
  // What the gift pack `giftId` gives a role of `job`, as the gift table lists it (one entry, drawn by
  // weight, of a random pack); empty for an id that is not a gift pack.
  std::vector<client::GainRow> giftContents(int giftId, int job);

  // The rules; each returns its result code and changes the bag (and the role's currencies) only on success.
  int wear(RoleBag& bag, const DemoRole& role, const client::GoodsKey& key);
  int takeOff(RoleBag& bag, const client::GoodsKey& key);
  int sell(RoleBag& bag, DemoRole& role, int id, std::int32_t& gained);
  int sellColor(RoleBag& bag, DemoRole& role, int color, std::int32_t& gained);
  int expand(RoleBag& bag, DemoRole& role);
  // Opens `num` gift packs of the bag: what they hold is given (see give) and listed in `pushes`.
  int use(RoleBag& bag, DemoRole& role, RoleProgress& progress, int id, int num, BagPushes& pushes);
  int strengthen(RoleBag& bag, DemoRole& role, int id);
  client::StrengthNeedRecord strengthCost(const client::GoodsRecord& item) const;
  int wash(RoleBag& bag, DemoRole& role, const client::WashRequest& request,
           std::vector<client::WashGroup>& groups);
  int keepWash(RoleBag& bag, int id, int index);
  int godPass(RoleBag& bag, const client::GodPassRequest& request);
  int godEat(RoleBag& bag, const client::GodEatRequest& request, bool preview, client::GoodsRecord& after);

 private:
  void seed(RoleBag& bag, const DemoRole& role);
  client::GoodsRecord equipment(int typeId, int location);
  client::GoodsRecord stack(int typeId, int num);
  // A new piece of the catalogue's equipment `typeId` (a demo type or another catalogue piece, god
  // equipment).
  client::GoodsRecord piece(int typeId);
  bool isEquipment(int typeId) const;
  // How many of `typeId` one place of the bag holds (1 for equipment).
  int stackSize(int typeId) const;
  // Puts one row of goods into the bag (see give), room or not.
  void put(RoleBag& bag, const client::GainRow& row);
  // The new places that `goods` take in `bag`.
  int placesFor(const RoleBag& bag, const std::vector<client::GainRow>& goods) const;
};

// Runs `change` on the bag, the role entered on `connection` and its progress, under the world's, the bag's
// and the role part's locks (taken in that order), keeps the role's stored copy in step and then fills
// `pushes.listed` with the lists it asks for; the role after it, or nothing when none is entered.
using BagChange = std::function<void(BagWorld& bags, RoleBag& bag, DemoRole& role, RoleProgress& progress)>;
std::optional<DemoRole> changeEnteredBag(World& world, int connection, BagPushes& pushes,
                                         const BagChange& change);
// Sends what `pushes` asks for: the currencies (13003), the lists (15001), then the goods gained (15006).
// Call it holding no lock of the world.
void sendBagPushes(World& world, peers::GameServer& server, int connection, const DemoRole& role,
                   const BagPushes& pushes);
// Gives `goods` to the role entered on `connection` and sends what changed: the code of give, or kBagFailed
// when no role is entered.
int giveEntered(World& world, peers::GameServer& server, int connection,
                const std::vector<client::GainRow>& goods);
// The same with what the gift pack `giftId` holds for the entered role's job.
int giveGiftEntered(World& world, peers::GameServer& server, int connection, int giftId);

}  // namespace devserver
