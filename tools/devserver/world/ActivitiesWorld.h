#pragma once
// The commerce and reward parts of the demo world, per role id: the top-ups
// and VIP experience (with one pending order that lands on the role's second
// offer list of a connection), the shop's slots and coin purchases, the daily
// gifts and gift codes, and the day's activeness.

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "client/modules/activenessAward/ActivenessRecords.h"
#include "client/modules/dailyGift/DailyGiftRecords.h"
#include "client/modules/shop/ShopRecords.h"

namespace devserver {

struct World;

// The role entered on `connection` (0 when none): the key of the parts below.
int roleKeyOf(World& world, int connection);
// The VIP level of the role entered on `connection` (0 when none), from its topped-up diamonds.
int vipLevelOf(World& world, int connection);

struct RechargeWorld {
  static constexpr int kPendingDiamonds = 3000;
  std::mutex mutex;
  // Roles whose one pending order has landed (their VIP experience is the role's own).
  std::set<int> landedByRole;
  // Offer lists asked per connection (the second one lands the pending order).
  std::map<int, int> asksByConnection;
};

struct ShopWorld {
  static constexpr int kRenewCost = 20;
  static constexpr int kCoinPurchasePrice = 10;
  static constexpr int kCoinsPerPurchase = 10000;
  struct Shop {
    std::vector<client::ShopSlot> slots;
    int renewals = 0;
    int purchasesLeft = 12;
    int purchasesMade = 0;
  };
  std::mutex mutex;
  std::map<int, Shop> byRole;
  // The role's shop (stocked on first use).
  Shop& of(int role);
};

// The six slots of the `renewals`-th stock.
std::vector<client::ShopSlot> shopStock(int renewals);

struct DailyGiftWorld {
  std::mutex mutex;
  std::map<int, std::vector<client::DailyGiftVo>> byRole;
  std::map<int, std::set<std::string>> codesUsedByRole;
  std::vector<client::DailyGiftVo>& of(int role);
};

struct ActivenessWorld {
  static constexpr int kPoints = 80;
  std::mutex mutex;
  std::map<int, std::set<int>> claimedByRole;
  client::ActivenessRecord stateOf(int role);
};

}  // namespace devserver
