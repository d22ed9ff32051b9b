#pragma once
// The record an iOS channel's `Sdk` charge starts a payment with, built from
// the channel's row.

#include <string>

#include "client/sdk/channels/ChannelSteps.h"
#include "client/sdk/channels/IosChannel.h"
#include "platform/Json.h"

namespace client {

// Everything a payment record can name.
struct PayOrder {
  double price = 0;  // yuan
  int offerId = 0;   // 1 is the month card
  PayingRole role;
  std::string accountId;
  std::string serverId;
  std::string serverName;
  std::string uid;
  long long unixTime = 0;
  int channelId = 0;
};

// The channel's record for `order`: its fields in the row's order, as texts unless marked as numbers.
platform::Json iosPayRecord(const IosChannel& channel, const PayOrder& order);

}  // namespace client
