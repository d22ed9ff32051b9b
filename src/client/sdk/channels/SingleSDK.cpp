/*
 * Gives the shared Android adapter what is particular to this channel: the login values it keeps,
 * the test for having enough of them and the message that sends them. A purchase is put together
 * from the role record, the connection record and the build's channel id, then handed to the
 * activity.
 */
#include "client/sdk/channels/SingleSDK.h"

#include "client/core/BuildSettings.h"
#include "client/core/ports/LoginPort.h"
#include "client/sdk/channels/OfferNames.h"
#include "support/Console.h"

namespace client {
SingleSDK::SingleSDK(ClientContext& ctx, std::string notifyUrl)
    : AndroidChannelSDK(
          ctx, "SingleSDK",
          {LoginValue::uid, LoginValue::sid, LoginValue::cid, LoginValue::gid, LoginValue::uname}),
      NOTIFY_URL(std::move(notifyUrl)) {}

void SingleSDK::logout() { steps().activity().logout(); }

bool SingleSDK::holdsLoginValues() const {
  const ClientCfg& cfg = steps().cfg();
  // Only these three are needed to log in; gid and uname are kept as well but may be missing.
  return cfg.uid && cfg.sid && cfg.cid;
}

void SingleSDK::sendLoginMessage() {
  const ClientCfg& cfg = steps().cfg();
  // The values are dereferenced unchecked, so this may run only while holdsLoginValues is true.
  loginPortOf(steps().ctx()).request10101(*cfg.uid, *cfg.sid, *cfg.cid);
}

void SingleSDK::charge(double price, int offerId, std::optional<int>) {
  auto role = steps().payingRole();
  if (!role) {
    console::print("SingleSDK: no role record, nothing bought");
    return;
  }
  const ClientCfg& cfg = steps().cfg();
  int channel = buildOf(steps().ctx()).VARNOLT_SDK_CHANNEL_ID;
  long long diamonds = diamondsFor(price);
  // For the month card at 30 yuan the count is 1 and the amount 3000; on channel 78 both are 3000.
  long long count = channel == kCardCountedInDiamondsChannel || offerId != kMonthCardOffer ? diamonds : 1;
  steps().activity().buy({std::to_string(role->id), role->name, cfg.serverIdText(),
                          androidProductName(offerId, channel),
                          offerDescription(role->name, cfg.server_name.value_or(""), price, offerId), count,
                          diamonds, std::to_string(offerId), NOTIFY_URL});
}

void SingleSDK::uploadUserInfo(const UserInfoReport& report) { steps().activity().uploadUserInfo(report); }

void SingleSDK::loginRsp(const std::string& json) { steps().activity().onLoginRsp(json); }

}  // namespace client
