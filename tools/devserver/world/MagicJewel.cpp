// The magic treasure on the demo world (37000-37002): a treasure of twelve levels per role, raised by
// feeding bag items with treasure experience and by training, which spends treasure essence and, for each
// one missing, diamonds. The bag list is pushed after every change to it, before the answer, so that the
// client's next record sees what is left.

#include <algorithm>
#include <mutex>
#include <optional>

#include "support/Console.h"
#include "tools/devserver/world/BagWorld.h"
#include "tools/devserver/world/DemoRole.h"
#include "tools/devserver/world/EnteredRole.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/MagicJewelWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {

// Experience needed to leave a level: 300 at level 3. Level 0 costs the same 100 as level 1, and
// the top level reports 0 because nothing follows it.
int MagicJewelWorld::needExp(int level) { return level >= kTopLevel ? 0 : 100 * std::max(level, 1); }

client::MagicJewelRecord MagicJewelWorld::recordOf(const RoleJewel& jewel) {
  client::MagicJewelRecord record;
  record.jewel_lv = static_cast<std::int8_t>(jewel.level);
  // Strength, spirit, agility, constitution: each level adds 60, 50, 40 and 30.
  for (int index = 1; index <= 4; ++index) {
    const int step = 70 - 10 * index;
    // Each row holds the index, the present bonus and what the next level adds: at level 3
    // strength is 180 with 60 to come, and at the top the last figure is 0.
    record.props.push_back(
        {static_cast<std::int8_t>(index), step * jewel.level, jewel.level < kTopLevel ? step : 0});
  }
  record.cur_exp = jewel.exp;
  record.max_exp = needExp(jewel.level);
  record.need_golds = kNeedGolds;
  record.rate = static_cast<std::int16_t>(5 * jewel.level);  // tenths of a percent
  return record;
}

// Carries surplus over several levels: level 1 with 50 held gains 300, pays 100 and then 200, and
// ends at level 3 with 50. The level test in the loop is essential, since needExp() is 0 at the
// top and the loop would never end without it. Experience beyond the top is dropped.
void MagicJewelWorld::gain(RoleJewel& jewel, long long exp) {
  long long held = jewel.exp + exp;
  while (jewel.level < kTopLevel && held >= needExp(jewel.level)) {
    held -= needExp(jewel.level);
    ++jewel.level;
  }
  jewel.exp = jewel.level >= kTopLevel ? 0 : static_cast<int>(held);
}

// Checks the whole list before touching anything, so a refusal leaves bag and treasure unchanged
// and gained at 0.
int MagicJewelWorld::feed(RoleJewel& jewel, RoleBag& bag, const std::vector<client::JewelFeedRow>& items,
                          int& gained) const {
  gained = 0;
  if (items.empty()) return kJewelFailed;
  if (jewel.level >= kTopLevel) return kJewelAtTop;
  long long exp = 0;
  std::map<int, int> taken;  // item id -> pieces, summed over the list
  for (const client::JewelFeedRow& entry : items) {
    const client::GoodsRecord* item = bag.find(entry.id);
    if (item == nullptr || item->location != 2 || entry.count <= 0) return kJewelTooFew;
    const client::config::Goods* row = goods.row(item->type_id);
    if (row == nullptr || row->fabao_exp <= 0) return kJewelNotFood;
    // The same item may be listed twice, so pieces are summed per id: with 5 held, two entries of
    // 3 fail at the second, because 3 is more than 5 - 3. Subtracting on the right keeps a huge
    // count from overflowing the sum.
    int& pieces = taken[entry.id];
    if (entry.count > item->num - pieces) return kJewelTooFew;
    pieces += entry.count;
    exp += static_cast<long long>(row->fabao_exp) * entry.count;
  }
  for (const auto& [id, pieces] : taken) {
    client::GoodsRecord* item = bag.find(id);
    item->num = static_cast<std::uint16_t>(item->num - pieces);
  }
  // Emptied rows go only after all pieces are subtracted, so the lookups above run on an unchanged
  // list.
  std::erase_if(bag.bag, [](const client::GoodsRecord& item) { return item.num == 0; });
  gain(jewel, exp);
  // Only the reported figure is capped to int; gain() has already received the full sum.
  gained = static_cast<int>(std::min<long long>(exp, INT32_MAX));
  return kJewelDone;
}

// Chances are 70, 15, 10 and 5 percent for 1, 2, 3 and 5 times, an average of 1.55.
int MagicJewelWorld::rollMultiple() {
  const int roll = std::uniform_int_distribution<int>(1, 100)(random);
  return roll <= 70 ? 1 : roll <= 85 ? 2 : roll <= 95 ? 3 : 5;
}

int MagicJewelWorld::train(RoleJewel& jewel, RoleBag& bag, DemoRole& role, int times,
                           std::vector<client::JewelTrainRow>& trainings) {
  trainings.clear();
  if (times != 1 && times != 10) return kJewelFailed;
  if (jewel.level >= kTopLevel) return kJewelAtTop;
  // Essence is used first and diamonds cover the rest: ten trainings with 6 essence cost 6 essence
  // and 4 * kNeedGolds diamonds.
  const int essence = std::min(bag.count(kEssence), times);
  const long long price = static_cast<long long>(times - essence) * kNeedGolds;
  // Tested before the essence is taken, so a role short of diamonds loses nothing.
  if (role.golds < price) return kJewelNoDiamonds;
  if (essence > 0 && !bag.take(kEssence, essence)) return kJewelTooFew;
  role.golds -= price;
  // All paid trainings are rolled and listed even if the top is reached on the way; gain() then
  // adds nothing more.
  for (int i = 0; i < times; ++i) {
    const int multiple = rollMultiple();
    trainings.push_back({static_cast<std::int8_t>(multiple), kTrainExp * multiple});
    gain(jewel, kTrainExp * multiple);
  }
  return kJewelDone;
}

DEVSERVER_TEACHES(teachMagicJewel);
void teachMagicJewel(World& world, peers::MessageTable& table) {
  {
    console::Capture quiet;  // the table's own lines are the client's business
    world.part<MagicJewelWorld>().goods.load(client::config::folderReader(DEVSERVER_RES_DIR));
  }
  World* at = &world;
  // Runs `rule` with the role on the connection, its treasure and its bag (all locked); pushes the bag
  // list when the rule changed it, then sends the rule's answer.
  auto withJewel = [at](peers::GameServer& server, int connection, auto rule) {
    MagicJewelWorld& jewels = at->part<MagicJewelWorld>();
    BagWorld& bags = at->part<BagWorld>();
    // This is the handler's own copy of the role, so diamonds spent by a rule must be written back
    // separately, as the training handler does.
    std::optional<DemoRole> role = at->entered(connection);
    if (!role) return;
    std::optional<client::ItemListRecord> list;
    {
      // Takes both mutexes in one step, which avoids a deadlock with code that locks them in
      // another order.
      std::scoped_lock lock(jewels.mutex, bags.mutex);
      RoleBag& bag = bags.of(*role);
      // The list is built under the locks but sent after they are released.
      if (rule(*role, jewels.byRole[role->id], bag, jewels)) list = bag.listOf(2);
    }
    if (list) server.send(connection, *list);
  };
  using Ask = client::MagicJewelAskRequest;
  table.teach<Ask>("magic treasure", [withJewel](peers::GameServer& server, int connection, const Ask&) {
    withJewel(server, connection, [&](DemoRole&, RoleJewel& jewel, RoleBag&, MagicJewelWorld&) {
      server.send(connection, MagicJewelWorld::recordOf(jewel));
      return false;
    });
  });
  using Feed = client::JewelFeedRequest;
  table.teach<Feed>(
      "feed magic treasure", [withJewel](peers::GameServer& server, int connection, const Feed& asked) {
        client::JewelFeedAnswer answer;
        withJewel(server, connection, [&](DemoRole&, RoleJewel& jewel, RoleBag& bag, MagicJewelWorld& rules) {
          answer.result = static_cast<std::int8_t>(rules.feed(jewel, bag, asked.items, answer.exp));
          return answer.result == kJewelDone;
        });
        server.send(connection, answer);
      });
  using Train = client::JewelTrainRequest;
  table.teach<Train>("train magic treasure", [withJewel, at](peers::GameServer& server, int connection,
                                                             const Train& asked) {
    client::JewelTrainAnswer answer;
    std::optional<DemoRole> paid;
    withJewel(server, connection,
              [&](DemoRole& role, RoleJewel& jewel, RoleBag& bag, MagicJewelWorld& rules) {
                const long long golds = role.golds;
                answer.result =
                    static_cast<std::int8_t>(rules.train(jewel, bag, role, asked.times, answer.trainings));
                // Remembers the role only when diamonds were spent, so training on essence alone
                // causes no currency push.
                if (role.golds != golds) paid = role;
                return answer.result == kJewelDone;
              });
    if (paid) {
      const long long golds = paid->golds;
      // Writes the new balance into the entered role once the treasure and bag locks are released.
      // The client thus gets the bag list, then the currency, then the answer.
      if (auto changed = changeEnteredRole(*at, connection, [golds](DemoRole& held) { held.golds = golds; }))
        server.send(connection, currencyPush(*at, *changed));
    }
    server.send(connection, answer);
  });
}

}  // namespace devserver
