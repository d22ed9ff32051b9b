// The item shop of the demo world: six slots a stock (coins and diamonds,
// some discounted), bought slot by slot or all at once from the role's money,
// renewed for 20 diamonds, and coin buying with a critical purchase every
// third time. Bought goods go to the bag; a full bag buys nothing.

#include <mutex>

#include "client/modules/shop/ShopRecords.h"
#include "tools/devserver/world/ActivitiesWorld.h"
#include "tools/devserver/world/BagWorld.h"
#include "tools/devserver/world/EnteredRole.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

// Sent unchanged in each shop record: no timer in this code counts it down or renews the stock
// when it runs out.
constexpr int kRefreshSeconds = 3600;
// Refusal codes of the answers. Code 1 means success, and a buy answers 0 when no role is entered
// on the connection.
constexpr int kNoSuchSlot = 2, kNoCoins = 3, kNoDiamonds = 4, kNoPurchasesLeft = 5;

// Builds the client's view of one role's shop without changing it, so the caller must hold the
// shop lock while `shop` is read. The luck rate follows the renewals: 10 at first, 25 after three.
// The price for all purchases is worked out from those still left, so it falls to 0 with them.
client::ShopRecord shopOf(const ShopWorld::Shop& shop, int vipExp) {
  client::ShopRecord record;
  record.luck_rate = static_cast<std::int16_t>(10 + shop.renewals * 5);
  record.goods_list = shop.slots;
  record.vip_level = static_cast<std::int8_t>(demoVipLevel(vipExp));
  record.buy_num = 12;
  record.get_coins = ShopWorld::kCoinsPerPurchase;
  record.need_golds = ShopWorld::kCoinPurchasePrice;
  record.need_golds_10 = ShopWorld::kCoinPurchasePrice * 10;
  record.need_golds_all = ShopWorld::kCoinPurchasePrice * shop.purchasesLeft;
  record.least_num = static_cast<std::int8_t>(shop.purchasesLeft);
  record.refresh_cost = ShopWorld::kRenewCost;
  record.refresh_time = kRefreshSeconds;
  return record;
}

// Pays for and takes the slot `index`: the result code.
int buySlot(ShopWorld::Shop& shop, DemoRole& role, int index, client::ShopBuyAnswer& answer) {
  // Slots are found by their own index, not by position, because each purchase erases a slot and
  // shifts the later ones.
  for (auto slot = shop.slots.begin(); slot != shop.slots.end(); ++slot) {
    if (slot->index != index) continue;
    // A reference to the balance the slot is priced in, so the check and the charge below hit the
    // same money. Price type 1 means coins, anything else diamonds.
    long long& money = slot->price_type == 1 ? role.coins : role.golds;
    if (money < slot->price) return slot->price_type == 1 ? kNoCoins : kNoDiamonds;
    money -= slot->price;
    // The goods are noted before the erase, which makes `slot` invalid; the return right after it
    // keeps the loop from stepping on that iterator.
    answer.bought.push_back({slot->type_id, slot->num});
    shop.slots.erase(slot);
    return 1;
  }
  // Also the result for an index sent twice in one request: the first purchase has already removed
  // the slot.
  return kNoSuchSlot;
}

}  // namespace

// The stock depends on the number of renewals alone, with no random source, so the same number
// gives the same six slots. Each renewal moves the start two items on through the list of nine and
// wraps round: 0 starts at 10004, 1 at 10002, and after nine renewals the first stock is back.
std::vector<client::ShopSlot> shopStock(int renewals) {
  static const int kItems[] = {10004, 20001, 10002, 10102, 20007, 10301, 10003, 20009, 10103};
  std::vector<client::ShopSlot> slots;
  for (int i = 0; i < 6; ++i) {
    int item = kItems[(i + renewals * 2) % 9];
    bool coins = i % 2 == 0;
    // Even positions cost coins and odd ones diamonds, so the 80 falls on a diamond slot and the
    // 50 on a coin slot.
    auto percent = static_cast<std::int8_t>(i == 1 ? 80 : i == 4 ? 50 : 100);
    // Indexes run from 1 to 6. Coin slots hold five pieces for 2000, 6000 and 10000, diamond slots
    // one piece for 40, 60 and 80.
    slots.push_back({static_cast<std::int8_t>(i + 1), item, coins ? 5 : 1,
                     coins ? 2000 * (i + 1) : 30 + 10 * i, static_cast<std::int8_t>(coins ? 1 : 2), percent});
  }
  return slots;
}

// The shop of a role, made on first use. The caller must hold the part's mutex, since even a
// lookup may insert.
ShopWorld::Shop& ShopWorld::of(int role) {
  auto [found, made] = byRole.try_emplace(role);
  // Filled only when newly made: a role that has bought all six slots keeps an empty shop until it
  // pays for a renewal.
  if (made) found->second.slots = shopStock(0);
  return found->second;
}

// Each handler takes the shop lock before it changes the role or the bag, and holds it until the
// answer is sent, so two requests can't buy the same slot. New handlers should keep that order of
// locks.
void teachShop(World& world, peers::MessageTable& table) {
  table.teach<client::ShopRequest, 26000>(
      "shop", [&world](peers::GameServer& server, int connection, const client::ShopRequest&) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        ShopWorld& shops = world.part<ShopWorld>();
        std::lock_guard lock(shops.mutex);
        server.send(connection, shopOf(shops.of(role->id), role->vipExp));
      });
  table.teach<client::ShopBuyRequest>("shop buy", [&world](peers::GameServer& server, int connection,
                                                           const client::ShopBuyRequest& asked) {
    int role = roleKeyOf(world, connection);
    ShopWorld& shops = world.part<ShopWorld>();
    std::lock_guard lock(shops.mutex);
    client::ShopBuyAnswer answer;
    // Starts as success and is overwritten by each row that fails, so the answer carries the code
    // of the last failure even when other rows were bought.
    answer.result = 1;
    BagPushes pushes;
    auto changed = changeEnteredBag(world, connection, pushes,
                                    [&](BagWorld& bags, RoleBag& bag, DemoRole& r, RoleProgress& progress) {
                                      // Paid for on copies: what a full bag cannot take is neither bought nor
                                      // paid.
                                      ShopWorld::Shop shop = shops.of(role);
                                      DemoRole paying = r;
                                      // A failed row doesn't stop the rest. With 5000 coins and
                                      // slots 1 (2000) and 3 (6000) asked, slot 1 is bought, slot
                                      // 3 gives code 3, and 3000 coins are left.
                                      for (const client::ShopIndexRow& row : asked.indexes) {
                                        int result = buySlot(shop, paying, row.index, answer);
                                        if (result != 1) answer.result = static_cast<std::int8_t>(result);
                                      }
                                      std::vector<client::GainRow> goods;
                                      for (const auto& bought : answer.bought)
                                        goods.push_back({bought.type_id, bought.num});
                                      // All bought goods are given in one call, so the request is
                                      // kept or dropped as a whole. `give` works on the paying
                                      // copy, and whatever it changes there is kept with the
                                      // payment below.
                                      if (bags.give(bag, paying, progress, goods, pushes) != kBagDone) {
                                        // Drops the list of bought goods and the code gathered so
                                        // far, since the copies are thrown away and the real shop
                                        // and role stay as they were.
                                        answer = {};
                                        return;
                                      }
                                      // Nothing after this point can refuse, so the shop and the
                                      // money change together.
                                      shops.of(role) = std::move(shop);
                                      r = paying;
                                    });
    // No role was entered, so the rule never ran and the initial success code must not go out.
    if (!changed) answer.result = 0;
    answer.coins = changed ? static_cast<std::uint32_t>(changed->coins) : 0;
    answer.golds = changed ? static_cast<std::uint32_t>(changed->golds) : 0;
    server.send(connection, answer);
    if (changed) sendBagPushes(world, server, connection, *changed, pushes);
  });
  table.teach<client::ShopRequest, 26002>(
      "shop renewal", [&world](peers::GameServer& server, int connection, const client::ShopRequest&) {
        int role = roleKeyOf(world, connection);
        ShopWorld& shops = world.part<ShopWorld>();
        std::lock_guard lock(shops.mutex);
        client::ShopRenewAnswer answer;
        auto changed = changeEnteredRole(world, connection, [&](DemoRole& r) {
          // Exactly the cost is enough. A refusal leaves the stock and the count of renewals
          // alone.
          if (r.golds < ShopWorld::kRenewCost) {
            answer.result = kNoDiamonds;
            return;
          }
          r.golds -= ShopWorld::kRenewCost;
          ShopWorld::Shop& shop = shops.of(role);
          // The count goes up before it is used, because stock 0 was already given on first use.
          // All six slots are replaced, bought or not, and the luck rate of the next shop record
          // rises by 5. The coin purchases left are not refilled.
          shop.slots = shopStock(++shop.renewals);
          answer.result = 1;
        });
        answer.golds = changed ? static_cast<std::int32_t>(changed->golds) : 0;
        server.send(connection, answer);
      });
  table.teach<client::CoinBuyRequest>("coin buying", [&world](peers::GameServer& server, int connection,
                                                              const client::CoinBuyRequest& asked) {
    int role = roleKeyOf(world, connection);
    ShopWorld& shops = world.part<ShopWorld>();
    std::lock_guard lock(shops.mutex);
    ShopWorld::Shop& shop = shops.of(role);
    client::CoinBuyAnswer answer;
    int times = asked.times;
    auto changed = changeEnteredRole(world, connection, [&](DemoRole& r) {
      // Checked before any arithmetic: a count below 1 would turn the charge into a gift, and one
      // above what is left would push `purchasesLeft` below zero.
      if (times < 1 || times > 10 || times > shop.purchasesLeft) {
        answer.result = kNoPurchasesLeft;
        return;
      }
      if (r.golds < ShopWorld::kCoinPurchasePrice * times) {
        answer.result = kNoDiamonds;
        return;
      }
      r.golds -= ShopWorld::kCoinPurchasePrice * times;
      for (int i = 0; i < times; ++i) {
        // The count runs on across requests, so splitting a purchase doesn't move the critical
        // one. With 4 made so far, buying 3 more gives rates 1, 3, 1, for purchases 5, 6 and 7.
        int rate = ++shop.purchasesMade % 3 == 0 ? 3 : 1;
        r.coins += ShopWorld::kCoinsPerPurchase * rate;
        answer.purchases.push_back({ShopWorld::kCoinsPerPurchase * rate, static_cast<std::int8_t>(rate)});
      }
      shop.purchasesLeft -= times;
      answer.result = 1;
    });
    // The balances are read after the rule, so a refused purchase reports the unchanged money;
    // without an entered role both are 0.
    answer.coins = changed ? static_cast<std::uint32_t>(changed->coins) : 0;
    answer.golds = changed ? static_cast<std::uint32_t>(changed->golds) : 0;
    server.send(connection, answer);
  });
}

DEVSERVER_TEACHES(teachShop);

}  // namespace devserver
