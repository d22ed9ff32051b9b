#pragma once
// How a top-up offer is named to the channels: the month card (offer 1) or a
// number of diamonds (100 per yuan).

#include <string>

namespace client {

inline constexpr int kMonthCardOffer = 1;
// Android channels whose month card is sold as diamonds; on 78 its count is the diamonds too.
inline constexpr int kCardAsDiamondsChannel = 86;
inline constexpr int kCardCountedInDiamondsChannel = 78;

// Diamonds bought for `price` yuan (100 per yuan).
long long diamondsFor(double price);
// "月卡" for the month card, else the diamonds followed by "钻石" ("600钻石").
std::string offerName(double price, int offerId);
// The Android product name: "钻石", or "月卡" for the month card except on the channels
// that sell it as diamonds (86 and 78).
std::string androidProductName(int offerId, int channelId);
// The role name, "_", the server name, "_" and the offer's name.
std::string offerDescription(const std::string& roleName, const std::string& serverName, double price,
                             int offerId);

}  // namespace client
