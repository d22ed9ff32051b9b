// Rune sockets in the demo world (35001, 35004, 35005): stones go from the bag into open sockets (one of a
// family per item), come back into the bag one or all at once, and sockets open in order for 10000 coins
// (socket 1) or one opening hammer (items 10301-10303). Refusals carry the codes of the client's rune table;
// a bag without room for the stones taken off refuses with code 0.

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>

#include "client/modules/rune/RuneRecords.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/RunesWorld.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

// These values go to the client as the result, so they must not be renumbered. kMissing is what
// each answer starts with, and kFailed serves several cases: a position out of range when setting
// stones, a full bag when taking them off, and a socket that is already open.
enum RuneCode {
  kFailed = 0,
  kDone = 1,
  kMissing = 2,
  kFamilySet = 3,
  kNoCoins = 4,
  kNoStone = 5,
  kNotSet = 7,
  kNoHammer = 8,
  kNotOpen = 9,
  kOpenBefore = 10
};
constexpr int kOpen = 2;
constexpr int kFirstSocketCoins = 10000;
// Sockets 2, 3 and 4 each need their own hammer, counted up from this one: 10301, 10302 and 10303.
constexpr int kFirstHammer = 10301;
constexpr int kSockets = 4;
// The attribute each family's stones add (attack, defence, life, critical hit), as the item table lists them.
constexpr std::array<std::int8_t, 4> kFamilyProps = {7, 8, 5, 11};

// Finds the item by id, then requires the server and platform to match too; null means no such
// item. The pointer leads into the bag's own storage, so look the item up again after anything
// that adds to the bag.
client::GoodsRecord* equipmentOf(RoleBag& bag, const client::GoodsKey& key) {
  client::GoodsRecord* item = bag.find(key.id);
  return item != nullptr && item->server_id == key.server_id && item->plat_id == key.plat_id ? item : nullptr;
}

// Fills the list up to four rows, numbering each new one by its place. The handlers rely on this
// when they index socket `pos` as row `pos - 1`, so call it before any such access. Rows already
// there are left as they are, and new ones start closed.
void ensureSockets(client::GoodsRecord& item) {
  while (static_cast<int>(item.runes.size()) < kSockets)
    item.runes.push_back({static_cast<std::int8_t>(item.runes.size() + 1), 1, 0, 0, 0});
}

// Works through the pairs in order and stops at the first refusal, returning its code; an empty
// list of pairs gives kDone.
int setStones(RoleBag& bag, client::GoodsRecord& item, const std::vector<client::RuneSetPair>& pairs) {
  ensureSockets(item);
  for (const client::RuneSetPair& pair : pairs) {
    // Checked before the position is used as an index, since it comes straight from the request.
    if (pair.pos < 1 || pair.pos > kSockets) return kFailed;
    client::GoodsRuneRow& socket = item.runes[static_cast<std::size_t>(pair.pos - 1)];
    if (socket.state != kOpen) return kNotOpen;
    const client::GoodsRecord* stone = bag.find(pair.id);
    // A stone must lie in the bag (location 2) and belong to families 4001 to 4004, the type id
    // without its last two digits. This range also keeps the index into kFamilyProps within its
    // four entries.
    if (stone == nullptr || stone->location != 2 || stone->type_id / 100 < 4001 ||
        stone->type_id / 100 > 4004)
      return kNoStone;
    int family = stone->type_id / 100;
    // Looks at the item as filled so far, so two stones of one family within the same request are
    // refused as well.
    bool familySet = std::any_of(item.runes.begin(), item.runes.end(),
                                 [&](const auto& r) { return r.type_id > 0 && r.type_id / 100 == family; });
    // A socket that already holds a stone gets the same code as a repeated family; a stone is not
    // replaced in place.
    if (familySet || socket.type_id > 0) return kFamilySet;
    int type = stone->type_id;
    if (!bag.take(type, 1)) return kNoStone;
    socket.type_id = type;
    socket.type = kFamilyProps[static_cast<std::size_t>(family - 4001)];
    // The last two digits of the type set the strength: type 400203 is family 4002, adds attribute
    // 8 and gives 10 * 3 = 30.
    socket.value = 10 * (type % 100);
  }
  return kDone;
}

}  // namespace

void teachRunes(World& world, peers::MessageTable& table);
DEVSERVER_TEACHES(teachRunes);
void teachRunes(World& world, peers::MessageTable& table) {
  World* at = &world;
  // Captures the world pointer by value because the handlers keep a copy of this lambda after
  // teachRunes has returned. Each rule passed in returns true only when its request was carried
  // out.
  auto withBag = [at](peers::GameServer& server, int connection, auto rule) {
    withRuneBag(*at, server, connection, rule);
  };
  table.teach<client::RuneSetRequest>("set rune stones", [withBag](peers::GameServer& server, int connection,
                                                                   const client::RuneSetRequest& asked) {
    withBag(server, connection, [&](DemoRole&, BagWorld&, RoleBag& bag) {
      client::GoodsRecord* item = equipmentOf(bag, {asked.id, asked.server_id, asked.plat_id});
      client::RuneEquipAnswer answer{kMissing, {}};
      if (item != nullptr) {
        client::GoodsRecord before = *item;
        answer.result = static_cast<std::int8_t>(setStones(bag, *item, asked.pairs));
        if (answer.result != kDone) *item = before;
        answer.goods = *item;
      }
      server.send<35001>(connection, answer);
      return answer.result == kDone;
    });
  });
  using Socket = client::RuneSocketRequest;
  table.teach<Socket, 35004>(
      "take rune stones off", [withBag](peers::GameServer& server, int connection, const Socket& asked) {
        withBag(server, connection, [&](DemoRole&, BagWorld& bags, RoleBag& bag) {
          client::GoodsRecord* item = equipmentOf(bag, {asked.id, asked.server_id, asked.plat_id});
          client::RuneEquipAnswer answer{kMissing, {}};
          if (item != nullptr) {
            ensureSockets(*item);
            // The stones come back into the bag, which refuses them all when it has no room.
            std::vector<client::GainRow> stones;
            // Position 0 asks for all the stones; another value picks the one socket with that
            // number. Empty sockets add nothing, so an empty list means there was nothing to take
            // off.
            for (const client::GoodsRuneRow& socket : item->runes)
              if (socket.type_id > 0 && (asked.pos == 0 || socket.pos == asked.pos))
                stones.push_back({socket.type_id, 1});
            BagPushes pushes;
            if (stones.empty()) {
              answer.result = kNotSet;
            } else if (bags.giveItems(bag, stones, pushes) != kBagDone) {
              answer.result = kFailed;
            } else {
              item = equipmentOf(bag, {asked.id, asked.server_id, asked.plat_id});  // the bag has grown
              // Sockets are cleared only once the bag has accepted the stones, so a refusal leaves
              // them in the item. The state is not touched: an emptied socket stays open.
              for (client::GoodsRuneRow& socket : item->runes) {
                if (asked.pos != 0 && socket.pos != asked.pos) continue;
                socket.type_id = 0;
                socket.type = 0;
                socket.value = 0;
              }
              answer.result = kDone;
            }
            answer.goods = *item;
          }
          server.send<35004>(connection, answer);
          return answer.result == kDone;
        });
      });
  table.teach<Socket, 35005>("open a rune socket", [withBag, at](peers::GameServer& server, int connection,
                                                                 const Socket& asked) {
    // Carry the outcome out of the rule, so that the currency push follows the 35005 answer. They
    // are set only when coins were spent; a socket opened with a hammer sends no push.
    bool paid = false;
    std::optional<DemoRole> after;
    withBag(server, connection, [&](DemoRole& role, BagWorld&, RoleBag& bag) {
      client::GoodsRecord* item = equipmentOf(bag, {asked.id, asked.server_id, asked.plat_id});
      client::RuneCoinsAnswer answer{kMissing, static_cast<std::uint32_t>(role.coins), {}};
      // A position outside 1 to 4 falls through with kMissing, the same answer as for an unknown
      // item.
      if (item != nullptr && asked.pos >= 1 && asked.pos <= kSockets) {
        ensureSockets(*item);
        client::GoodsRuneRow& socket = item->runes[static_cast<std::size_t>(asked.pos - 1)];
        // Socket 3 looks at row 1, which is socket 2. The test for position 1 comes first because
        // that socket has no row before it.
        bool before = asked.pos == 1 || item->runes[static_cast<std::size_t>(asked.pos - 2)].state == kOpen;
        // The order of these tests matters: the hammer is taken inside the last condition, so a
        // socket that is already open or out of turn must be refused before it is reached.
        if (socket.state == kOpen) {
          answer.result = kFailed;
        } else if (!before) {
          answer.result = kOpenBefore;
        } else if (asked.pos == 1 ? role.coins < kFirstSocketCoins
                                  : !bag.take(kFirstHammer + asked.pos - 2, 1)) {
          answer.result = asked.pos == 1 ? kNoCoins : kNoHammer;
        } else {
          if (asked.pos == 1) role.coins -= kFirstSocketCoins;
          socket.state = kOpen;
          // Built after the payment, so the client gets the reduced coins: 25000 becomes 15000 for
          // socket 1.
          answer = {kDone, static_cast<std::uint32_t>(role.coins), *item};
          paid = asked.pos == 1;
          after = role;
        }
      }
      server.send<35005>(connection, answer);
      return answer.result == kDone;
    });
    if (paid && after) server.send(connection, currencyPush(*at, *after));
  });
}

}  // namespace devserver
