#pragma once
// The bag feature's part of the demo world: every role's items by location,
// its bag's numbers, its pending wash results, and the rules the demo server
// applies to item requests (wear, sell, strengthen, wash, god equipment),
// refusals as well as successes. Washing rerolls with a seeded random source.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <vector>

#include "client/modules/bag/BagRecords.h"

namespace devserver {

struct DemoRole;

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

struct BagWorld {
  static constexpr int kStrengthTop = 15;
  static constexpr std::uint32_t kWashSeed = 20261227;

  std::mutex mutex;
  std::map<int, RoleBag> byRole;
  std::mt19937 random{kWashSeed};
  int nextItemId = 900000;

  // The bag of `role` (filled with the demo items on first use).
  RoleBag& of(const DemoRole& role);

  // The rules; each returns its result code and changes the bag (and the role's currencies) only on success.
  int wear(RoleBag& bag, const DemoRole& role, const client::GoodsKey& key);
  int takeOff(RoleBag& bag, const client::GoodsKey& key);
  int sell(RoleBag& bag, DemoRole& role, int id, std::int32_t& gained);
  int sellColor(RoleBag& bag, DemoRole& role, int color, std::int32_t& gained);
  int expand(RoleBag& bag, DemoRole& role);
  // Opens `num` starter gifts: their diamonds go to the role and are listed in `gained`.
  int use(RoleBag& bag, DemoRole& role, int id, int num, std::vector<client::GainRow>& gained);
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
};

}  // namespace devserver
