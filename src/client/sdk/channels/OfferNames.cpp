/*
 * Builds the texts and counts that describe an offer to the channels.
 */
#include "client/sdk/channels/OfferNames.h"

#include <cmath>

#include "client/sdk/SDKWords.h"

namespace client {

// Rounding matters because decimal prices are inexact in binary: 0.29 * 100 comes out just below
// 29, and cutting it off would lose a diamond.
long long diamondsFor(double price) { return std::llround(price * 100); }

std::string offerName(double price, int offerId) {
  if (offerId == kMonthCardOffer) return SDKWords[4];
  return std::to_string(diamondsFor(price)) + SDKWords[3];
}

std::string androidProductName(int offerId, int channelId) {
  bool asDiamonds = channelId == kCardAsDiamondsChannel || channelId == kCardCountedInDiamondsChannel;
  return offerId == kMonthCardOffer && !asDiamonds ? SDKWords[4] : SDKWords[3];
}

std::string offerDescription(const std::string& roleName, const std::string& serverName, double price,
                             int offerId) {
  return roleName + "_" + serverName + "_" + offerName(price, offerId);
}

}  // namespace client
