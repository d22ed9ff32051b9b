#pragma once
// A top-up on the App Store edition, in three legs: the order at the
// publisher's order service, the store purchase through the native bridge, and
// the store receipt posted to the order's notify address, which acknowledges
// it with "success". One purchase runs at a time (`charge_flag`).

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "platform/Json.h"

namespace client::appstore {

struct AppStoreEnv;
struct PublisherAnswer;
class PendingReceipts;

class StorePurchase {
 public:
  static constexpr int kOrderGuardSeconds = 8;

  StorePurchase(AppStoreEnv& env, PendingReceipts& receipts) : env_(env), receipts_(receipts) {}
  ~StorePurchase();

  // Starts a purchase of `price` yuan for offer `offerId` (`offerType` 2: the month card).
  void charge(double price, int offerId, std::optional<int> offerType);
  // The store's result: "fail", or the store receipt.
  void onPurchaseResult(const std::string& result);
  // Stops the one-shot timer, and with `seconds` above 0 starts one that calls `callback`.
  void delay(double seconds, std::function<void()> callback);

  bool charge_flag = false;
  std::string order_sn;
  std::string notify_url;
  platform::Json info;  // the current order record (null before the first order)
  int game_id() const;

 private:
  void getPayOrder(const std::string& product, platform::Json order);
  void onOrderAnswer(int attempt, const std::string& product, const platform::Json& order,
                     const PublisherAnswer& answer);
  void buy(const std::string& product, platform::Json order);
  void postReceipt(const std::string& receipt);
  void uploadOrderRecord();
  engine::Node& timeNode();

  AppStoreEnv& env_;
  PendingReceipts& receipts_;
  engine::NodePtr time_node;
  int attempt_ = 0;  // numbers the orders so that a late answer of an earlier one is ignored
};

}  // namespace client::appstore
