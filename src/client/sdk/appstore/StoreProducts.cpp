/*
 * Looks up the store's product id for an offer in a fixed price table.
 */
#include "client/sdk/appstore/StoreProducts.h"

#include <utility>

namespace client::appstore {

std::optional<std::string> storeProductFor(double price, std::optional<int> offerType) {
  static constexpr std::pair<int, const char*> kProducts[] = {
      {0, "com.vn.charge1"},   {6, "com.vn.charge2"},   {30, "com.vn.charge7"}, {98, "com.vn.charge3"},
      {198, "com.vn.charge4"}, {328, "com.vn.charge5"}, {648, "com.vn.charge6"}};
  // An absent offerType never equals the month card type, so the price decides. Type 2 at price 30
  // looks up 0, not 30.
  double key = offerType == kMonthCardType ? 0 : price;
  for (const auto& [yuan, product] : kProducts) {
    if (static_cast<double>(yuan) == key) return std::string(product);
  }
  return std::nullopt;
}

}  // namespace client::appstore
