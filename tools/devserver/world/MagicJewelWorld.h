#pragma once
// The magic treasure's part of the demo world: each role's treasure level and experience, and the rules of
// feeding bag items and training with treasure essence (the bag's item 64001) or diamonds, refusals as
// well as successes. Training multiples come from a seeded random source.

#include <cstdint>
#include <map>
#include <mutex>
#include <random>
#include <vector>

#include "client/config/GoodsTable.h"
#include "client/modules/magicJewel/MagicJewelRecords.h"

namespace peers {
class MessageTable;
}  // namespace peers

namespace devserver {

struct DemoRole;
struct RoleBag;
struct World;

// Teaches the game server 37000-37002 on `world`'s roles.
void teachMagicJewel(World& world, peers::MessageTable& table);

struct RoleJewel {
  int level = 2;
  int exp = 30;
};

// The result codes of feeding and training (the client's result table).
enum JewelCode {
  kJewelFailed = 0,
  kJewelDone = 1,
  kJewelAtTop = 2,
  kJewelTooFew = 3,
  kJewelNotFood = 4,
  kJewelNoDiamonds = 5,
};

struct MagicJewelWorld {
  static constexpr int kTopLevel = 12;
  static constexpr int kEssence = 64001;
  // Diamonds that stand in for one missing essence.
  static constexpr int kNeedGolds = 20;
  // Experience one training gives before its multiple.
  static constexpr int kTrainExp = 10;
  static constexpr std::uint32_t kSeed = 20261228;

  std::mutex mutex;
  std::map<int, RoleJewel> byRole;
  std::mt19937 random{kSeed};
  // The item catalogue (for each item's treasure experience), read from the client's own table once.
  client::config::GoodsTable goods;

  // Experience that completes `level` (0 at the top: nothing more to gain).
  static int needExp(int level);
  // The record of the treasure as the client reads it (37000).
  static client::MagicJewelRecord recordOf(const RoleJewel& jewel);

  // Feeds the listed items; the code, and the experience gained in `gained`. Changes the bag and the
  // treasure only on success.
  int feed(RoleJewel& jewel, RoleBag& bag, const std::vector<client::JewelFeedRow>& items, int& gained) const;
  // Trains `times` (1 or 10) times, spending essence first and diamonds for the rest; the code, and one row
  // per training in `trainings`. Changes the bag, the role's diamonds and the treasure only on success.
  int train(RoleJewel& jewel, RoleBag& bag, DemoRole& role, int times,
            std::vector<client::JewelTrainRow>& trainings);

 private:
  static void gain(RoleJewel& jewel, long long exp);
  int rollMultiple();
};

}  // namespace devserver
