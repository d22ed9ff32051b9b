#pragma once
// The store products by price in yuan (`pro`); the month card always takes the product under 0.

#include <optional>
#include <string>

namespace client::appstore {

inline constexpr int kMonthCardType = 2;

// The store product for an offer of `price` yuan and `offerType`; nothing when the store has none.
std::optional<std::string> storeProductFor(double price, std::optional<int> offerType);

}  // namespace client::appstore
