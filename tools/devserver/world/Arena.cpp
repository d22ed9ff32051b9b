// The arena on the demo world: a ladder of 80 other players on server 3 where a demo role enters at
// rank 57; five opponents above its rank are offered, a challenge (three a day, more bought with
// diamonds) is queued as the role's next hang-up fight and a win swaps the two ranks, after which the
// server pushes 13012 of kind 2. The honour shop offers six goods for the honour of the role record and
// refreshes them for 50; bought goods go to the role's bag.

#include <algorithm>

#include "client/modules/arena/ArenaRecords.h"
#include "client/modules/role/RoleRecords.h"
#include "tools/devserver/world/ArenaWorld.h"
#include "tools/devserver/world/BagWorld.h"
#include "tools/devserver/world/EnteredRole.h"
#include "tools/devserver/world/FightWorld.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/RoleWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/fightreport/SampleReports.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

// Each of the ladder's field players carries this server and platform id; a challenge naming
// another server is refused.
constexpr int kServerId = 3;
constexpr int kPlatformId = 12;
constexpr int kLadderPlayers = 80;
// The rank fillLadder leaves open. The first demo role to be ranked gets it; with the field on
// ranks 1 to 56 and 58 to 81, the next new role gets 82.
constexpr int kEntryRank = 57;
constexpr int kOffered = 5;
constexpr int kMostBought = 5;
constexpr int kRefreshCost = 50;
// Results shared by a purchase (21011) and a refresh (21012) of the honour shop.
constexpr std::int8_t kShopFailed = 0, kShopBought = 1, kTooLittleHonour = 2;
constexpr const char* kSurnames[] = {"赵", "钱", "孙", "周", "吴", "郑", "冯", "陈", "褚", "卫"};
constexpr const char* kGivenNames[] = {"云飞", "青锋", "子墨", "无忌", "若雪", "长风", "星河", "灵儿"};
struct Goods {
  int type;
  const char* name;
  int num, price;
};
// drawShop takes six rows from here, so the table must keep at least six. It narrows num and price
// to 16 bits, so neither may exceed 32767.
constexpr Goods kGoods[] = {{10102, "铜钥匙", 5, 60},       {10103, "银钥匙", 2, 120},
                            {66101, "技能书·猛击", 1, 150}, {61001, "强化石", 4, 200},
                            {63001, "宝石精华", 1, 260},    {10104, "金钥匙", 1, 80},
                            {66102, "技能书·重击", 1, 320}, {61002, "洗炼锁", 2, 240}};

// The reward drops by one for every four ranks and stops at 1. Integer division takes 14 off at
// rank 57: base 60 gives 46, base 120 gives 106 and base 40 gives 26.
int rewardOf(int rank, int base) { return std::max(1, base - rank / 4); }

// Needs the arena's lock, and must run before the first rankOf. On a bare ladder two demo roles
// would take 57 and 58, and the field placed afterwards would overwrite the second one's rank.
void fillLadder(ArenaWorld& arena) {
  // Field players stay in the map once added, so a non-empty map means the ladder is set up, and
  // ranks swapped since then are left alone.
  if (!arena.players.empty()) return;
  for (int i = 1; i <= kLadderPlayers; ++i) {
    ArenaPlayer player;
    player.id = 90000 + i;
    // The two indices repeat after 10 and 8 players, so whole names repeat after 40: 90001 and
    // 90041 share one. Players must be told apart by id.
    player.name = std::string(kSurnames[i % 10]) + kGivenNames[(i * 7) % 8];
    player.job = 1 + i % 3;
    // Players 1 to 19 get turn 2, 20 to 44 turn 1 and the rest 0. The base level depends on it:
    // player 44 gets 30 + 4 = 34, player 45 gets 45 + 5 = 50.
    player.turn = i < 20 ? 2 : (i < 45 ? 1 : 0);
    player.level = player.turn > 0 ? 30 + i % 40 : 45 + i % 40;
    player.power = 60000 - i * 600;
    arena.players[player.id] = player;
    // From player 57 on the rank shifts by one to keep the entry rank empty: 90056 holds 56, 90057
    // holds 58 and 90080 holds 81.
    arena.holderByRank[i < kEntryRank ? i : i + 1] = player.id;
  }
}

// The rank `id` holds; a demo role new to the ladder takes the entry rank (or the first free one below).
int rankOf(ArenaWorld& arena, int id) {
  // The ladder is keyed by rank, so finding an id means walking it.
  for (const auto& [rank, holder] : arena.holderByRank)
    if (holder == id) return rank;
  int rank = kEntryRank;
  while (arena.holderByRank.count(rank) != 0) ++rank;
  // Asking for a rank also enters the role, so even a plain state request can change the ladder
  // and needs the arena's lock.
  arena.holderByRank[rank] = id;
  return rank;
}

// Advances the arena's generator, so the lock must be held. Shuffling row numbers and taking the
// first six keeps a row from appearing twice in one draw. Ids are 1 to 6 by position and stay with
// their slots: once slot 2 is sold, the shelf holds 1, 3, 4, 5 and 6.
std::vector<client::ArenaShopSlot> drawShop(ArenaWorld& arena) {
  std::vector<int> picks(std::size(kGoods));
  for (std::size_t i = 0; i < picks.size(); ++i) picks[i] = static_cast<int>(i);
  std::shuffle(picks.begin(), picks.end(), arena.random);
  std::vector<client::ArenaShopSlot> slots;
  for (int i = 0; i < 6; ++i) {
    const Goods& goods = kGoods[picks[static_cast<std::size_t>(i)]];
    slots.push_back({static_cast<std::int8_t>(i + 1), goods.type, static_cast<std::int16_t>(goods.num),
                     static_cast<std::int16_t>(goods.price), goods.name});
  }
  return slots;
}

// The entry is created on first access with three fights. An empty shelf is what triggers a draw,
// so this covers a new role as well as one that has bought its last slot. The reference stays
// valid when other roles are added, since map elements do not move, but it may be used only under
// the arena's lock.
ArenaEntry& entryOf(ArenaWorld& arena, int roleId) {
  ArenaEntry& entry = arena.entries[roleId];
  if (entry.shop.empty()) entry.shop = drawShop(arena);
  return entry;
}

client::ArenaOpponent opponentOf(const ArenaPlayer& player, int rank) {
  client::ArenaOpponent row;
  row.id = player.id;
  row.server_id = kServerId;
  row.plat_id = kPlatformId;
  row.turn = static_cast<std::int8_t>(player.turn);
  row.turn_lv = static_cast<std::int16_t>(player.level);
  row.job = static_cast<std::int8_t>(player.job);
  row.name = player.name;
  row.rank = rank;
  row.fight_num = player.power;
  // The same three bases as in stateOf, here applied to the opponent's rank, so a better-placed
  // opponent shows the higher reward.
  row.award_gold = static_cast<std::int16_t>(rewardOf(rank, 60));
  row.award_honor = static_cast<std::int16_t>(rewardOf(rank, 120));
  row.award_popu = static_cast<std::int16_t>(rewardOf(rank, 40));
  return row;
}

// Expects the lock held and the ladder filled. The rank is looked up first because that may enter
// the role; the rest is copied into the record, which can then be used without the entry.
client::ArenaStateRecord stateOf(ArenaWorld& arena, int roleId) {
  const int rank = rankOf(arena, roleId);
  const ArenaEntry& entry = entryOf(arena, roleId);
  client::ArenaStateRecord state;
  state.my_rank = rank;
  state.award_gold = static_cast<std::int16_t>(rewardOf(rank, 60));
  state.award_honor = static_cast<std::int16_t>(rewardOf(rank, 120));
  state.award_popu = static_cast<std::int16_t>(rewardOf(rank, 40));
  state.fight_num = static_cast<std::int8_t>(entry.fightsLeft);
  state.buy_num = static_cast<std::int8_t>(entry.bought);
  // Walks the ranks just above the role, best first: rank 57 offers 52 to 56, rank 3 offers 1 and
  // 2, rank 1 offers nobody.
  for (int above = std::max(1, rank - kOffered); above < rank; ++above) {
    auto holder = arena.holderByRank.find(above);
    // Ranks without a holder, and those held by another demo role (which is not in players), are
    // passed over, so fewer than five rows may result.
    if (holder == arena.holderByRank.end()) continue;
    auto player = arena.players.find(holder->second);
    if (player != arena.players.end()) state.array.push_back(opponentOf(player->second, above));
  }
  return state;
}

// All fight values are derived from level and job. Player 90056 has level 61 and job 3, which
// gives 400 + 3355 = 3755, then 467 and 130, and 30101 in the last list.
fightreport::SimFighter fighterOf(const ArenaPlayer& player) {
  client::FighterVo vo = fightreport::player(player.id, player.name, 400 + player.level * 55, player.job);
  vo.server_id = kServerId;
  vo.plat_id = kPlatformId;
  vo.turn = player.turn;
  vo.turn_lv = player.level;
  return {vo, 40 + player.level * 7, 8 + player.level * 2, {player.job * 10000 + 101}};
}

// Takes the arena's lock itself, so it must not be called with that lock held; it runs from the
// fight's callback, after the challenge handler has released it.
void swapRanks(ArenaWorld& arena, int winner, int loser) {
  std::lock_guard<std::mutex> lock(arena.mutex);
  // Ranks are read again here because other fights may have moved either side since the challenge
  // was queued.
  const int winnerRank = rankOf(arena, winner), loserRank = rankOf(arena, loser);
  // A winner already above the loser keeps its place; swapping would move it down. Otherwise a
  // role at 57 that beats the holder of 52 takes 52, and the loser goes to 57.
  if (winnerRank < loserRank) return;
  arena.holderByRank[loserRank] = winner;
  arena.holderByRank[winnerRank] = loser;
}

// Works in two steps: the attempt is checked and spent under the arena's lock, then the fight is
// queued under the fight part's lock. Copying the opponent out between them means the two locks
// are not held together.
void teachChallenge(World& world, peers::MessageTable& table) {
  using Challenge = client::ArenaChallengeRequest;
  table.teach<Challenge>(
      "arena challenge", [&world](peers::GameServer& server, int connection, const Challenge& asked) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        ArenaWorld& arena = world.part<ArenaWorld>();
        // The result stays 0 when the id is not a field player's or the server is not this one.
        client::ArenaChallengeAnswer answer{asked.id, asked.server_id, asked.plat_id, 0};
        std::optional<ArenaPlayer> opponent;
        {
          std::lock_guard<std::mutex> lock(arena.mutex);
          fillLadder(arena);
          ArenaEntry& entry = entryOf(arena, role->id);
          auto found = arena.players.find(asked.id);
          // The order of the checks decides the answer: a role naming itself gets 3 even with no
          // fights left, and 2 comes before any look at the opponent.
          if (asked.id == role->id)
            answer.result = 3;
          else if (entry.fightsLeft <= 0)
            answer.result = 2;
          else if (found != arena.players.end() && asked.server_id == kServerId) {
            answer.result = 1;
            // The attempt is spent when the fight is queued, so a lost fight costs it too.
            --entry.fightsLeft;
            opponent = found->second;
          }
        }
        if (opponent) {
          const int roleId = role->id, opponentId = opponent->id;
          std::lock_guard<std::mutex> lock(world.part<FightWorld>().mutex);
          world.part<FightWorld>().queuedByRole[roleId] = {
              {fighterOf(*opponent)}, [&world, &server, connection, roleId, opponentId](bool won) {
                if (won) swapRanks(world.part<ArenaWorld>(), roleId, opponentId);
                // Sent after a loss as well; the swap comes first, so a client that asks for its
                // state on this message sees the new ranks.
                server.send(connection, client::MapChangeRecord{2, 0});
              }};
        }
        // Sent after queueing, so the fight is already waiting when the client learns that its
        // challenge was accepted.
        server.send(connection, answer);
      });
}

void teachAttempts(World& world, peers::MessageTable& table) {
  using Ask = client::ArenaAskRequest;
  table.teach<Ask, 21003>(
      "arena attempt price", [&world](peers::GameServer& server, int connection, const Ask&) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        ArenaWorld& arena = world.part<ArenaWorld>();
        std::lock_guard<std::mutex> lock(arena.mutex);
        const ArenaEntry& entry = entryOf(arena, role->id);
        // Attempts cost 20, 30, 40, 50 and 60 diamonds in turn. The purchase below computes the
        // price by the same formula, and the two must stay in step.
        server.send(connection, client::ArenaPriceRecord{static_cast<std::int16_t>(20 + 10 * entry.bought),
                                                         static_cast<std::int8_t>(entry.bought)});
      });
  table.teach<Ask, 21004>(
      "arena buy attempt", [&world](peers::GameServer& server, int connection, const Ask&) {
        ArenaWorld& arena = world.part<ArenaWorld>();
        std::optional<DemoRole> before = world.entered(connection);
        if (!before) return;
        client::ArenaBuyAnswer answer;
        std::optional<DemoRole> after = changeEnteredRole(world, connection, [&](DemoRole& role) {
          // The arena's lock is taken inside the role change; code that needs both should keep
          // this order.
          std::lock_guard<std::mutex> lock(arena.mutex);
          ArenaEntry& entry = entryOf(arena, role.id);
          const int price = 20 + 10 * entry.bought;
          // The daily limit is checked before the diamonds, so a role with five bought attempts
          // gets 0 whatever it owns.
          if (entry.bought >= kMostBought) {
            answer.result = 0;
          } else if (role.golds < price) {
            answer.result = 2;
          } else {
            role.golds -= price;
            ++entry.bought;
            ++entry.fightsLeft;
            answer.result = 1;
          }
          // Filled in after all three branches, so a refusal also reports the current diamonds and
          // attempts.
          answer.golds = static_cast<std::int32_t>(role.golds);
          answer.fight_num = static_cast<std::int8_t>(entry.fightsLeft);
          answer.had_buy = static_cast<std::int8_t>(entry.bought);
        });
        if (after) server.send(connection, answer);
      });
}

// Buys the honour shop's slot `slotId` for the role entered on `connection` with the honour its role record
// reports: the goods reach its bag (and the client hears of them and of the honour left); too little honour
// or a full bag takes nothing and costs nothing. The answer's result.
std::int8_t buy(World& world, peers::GameServer& server, int connection, int slotId) {
  ArenaWorld& arena = world.part<ArenaWorld>();
  std::int8_t result = kShopFailed;
  BagPushes pushes;
  std::optional<DemoRole> role = changeEnteredBag(
      world, connection, pushes,
      [&](BagWorld& bags, RoleBag& bag, DemoRole& entered, RoleProgress& progress) {
        // Taken inside the bag change, so slot, honour and bag cannot change between the checks
        // and the payment.
        std::lock_guard<std::mutex> lock(arena.mutex);
        ArenaEntry& entry = entryOf(arena, entered.id);
        auto slot = std::find_if(entry.shop.begin(), entry.shop.end(),
                                 [slotId](const client::ArenaShopSlot& s) { return s.id == slotId; });
        if (slot == entry.shop.end()) return;
        if (progress.honour < slot->price) return void(result = kTooLittleHonour);
        // The goods are given before the honour is taken, so a refusal by the bag leaves honour
        // and shelf untouched. It is reported as kShopFailed.
        if (bags.give(bag, entered, progress, {{slot->type, slot->num}}, pushes) != kBagDone) return;
        progress.honour -= slot->price;
        pushes.currencies = true;
        // Erasing invalidates the iterator, so the price has to be read before this.
        entry.shop.erase(slot);
        result = kShopBought;
      });
  if (role) sendBagPushes(world, server, connection, *role, pushes);
  return result;
}

// Runs `change(entry, honour)` on the role entered on `connection`: its arena entry and the honour of its
// role record, under the role part's and the arena's locks. The role, or nothing when none is entered.
template <class Change>
std::optional<DemoRole> withHonour(World& world, int connection, Change change) {
  std::optional<DemoRole> role = world.entered(connection);
  if (!role) return role;
  RoleWorld& roles = world.part<RoleWorld>();
  ArenaWorld& arena = world.part<ArenaWorld>();
  // scoped_lock acquires both mutexes with deadlock avoidance, so their order here does not
  // matter.
  std::scoped_lock lock(roles.mutex, arena.mutex);
  change(entryOf(arena, role->id), roles.of(*role).honour);
  return role;
}

void teachShop(World& world, peers::MessageTable& table) {
  using Ask = client::ArenaAskRequest;
  // The slots are copied under the locks and sent after they are released.
  auto list = [&world](peers::GameServer& server, int connection, const Ask&) {
    client::ArenaShopRecord shop;
    if (withHonour(world, connection, [&](const ArenaEntry& entry, std::int32_t honour) {
          shop = {honour, kRefreshCost, entry.shop};
        }))
      server.send(connection, shop);
  };
  table.teach<Ask, 21010>("honour shop", list);
  using Buy = client::ArenaShopBuyRequest;
  table.teach<Buy>("honour shop buy", [&world](peers::GameServer& server, int connection, const Buy& asked) {
    if (!world.entered(connection)) return;
    // buy runs while the argument is built, so the bag and honour pushes go out before this
    // result.
    server.send<21011>(connection, client::ArenaShopResult{buy(world, server, connection, asked.id)});
  });
  table.teach<Ask, 21012>("honour shop refresh",
                          [&world](peers::GameServer& server, int connection, const Ask&) {
                            ArenaWorld& arena = world.part<ArenaWorld>();
                            std::int8_t result = kTooLittleHonour;
                            std::optional<DemoRole> role =
                                withHonour(world, connection, [&](ArenaEntry& entry, std::int32_t& honour) {
                                  if (honour < kRefreshCost) return;
                                  honour -= kRefreshCost;
                                  // Replaces the whole shelf, unsold slots included, and may draw
                                  // the same goods again. 49 honour is refused; 50 leaves 0.
                                  entry.shop = drawShop(arena);
                                  result = kShopBought;
                                });
                            if (!role) return;
                            if (result == kShopBought) server.send(connection, currencyPush(world, *role));
                            server.send<21012>(connection, client::ArenaShopResult{result});
                          });
}

}  // namespace

DEVSERVER_TEACHES(teachArena);
void teachArena(World& world, peers::MessageTable& table) {
  using Ask = client::ArenaAskRequest;
  table.teach<Ask, 21001>("arena state", [&world](peers::GameServer& server, int connection, const Ask&) {
    std::optional<DemoRole> role = world.entered(connection);
    if (!role) return;
    ArenaWorld& arena = world.part<ArenaWorld>();
    std::lock_guard<std::mutex> lock(arena.mutex);
    // Must precede stateOf, which may place the role and reads the ranks above it.
    fillLadder(arena);
    server.send(connection, stateOf(arena, role->id));
  });
  teachChallenge(world, table);
  teachAttempts(world, table);
  teachShop(world, table);
}

}  // namespace devserver
