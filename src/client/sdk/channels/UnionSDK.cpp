/*
 * Logs out on the client's side and goes straight back to login, without asking the activity to
 * log out. Login needs both stored values although the message sends only one of them, together
 * with the build's channel id. Purchases combine the role, the connection record and the offer's
 * names into one call to the activity.
 */
#include "client/sdk/channels/UnionSDK.h"

#include <cmath>

#include "client/core/BuildSettings.h"
#include "client/core/ports/LoginPort.h"
#include "client/language/NumberText.h"
#include "client/sdk/channels/BridgeText.h"
#include "client/sdk/channels/OfferNames.h"
#include "support/Console.h"

namespace client {
namespace {

constexpr int kMonthCardKind = 1;
constexpr int kDiamondsKind = 20;
constexpr const char* kProductIdPrefix = "tessmoor_tolv_";

}  // namespace

UnionSDK::UnionSDK(ClientContext& ctx)
    : AndroidChannelSDK(ctx, "UnionSDK", {LoginValue::uid, LoginValue::sid}) {}

void UnionSDK::logout() {
  // Login comes last so that it starts with the old session dropped and the first-login mark
  // already set.
  dropSession();
  steps().setFirstLogin();
  login();
}

bool UnionSDK::holdsLoginValues() const {
  const ClientCfg& cfg = steps().cfg();
  return cfg.uid && cfg.sid;
}

void UnionSDK::sendLoginMessage() {
  // The sid is dereferenced unchecked, so holdsLoginValues must be true before this runs.
  loginPortOf(steps().ctx())
      .request10120(*steps().cfg().sid, std::to_string(buildOf(steps().ctx()).VARNOLT_SDK_CHANNEL_ID));
}

void UnionSDK::onLoginFailed(const platform::Json& payload) {
  if (auto msg = bridgeField(payload, "msg")) steps().showMsg(*msg);
}

void UnionSDK::charge(double price, int offerId, std::optional<int>) {
  auto role = steps().payingRole();
  if (!role) {
    console::print("UnionSDK: no role record, nothing bought");
    return;
  }
  const ClientCfg& cfg = steps().cfg();
  // The kind depends on the offer id alone, while the product name also looks at the channel: on
  // 86 and 78 the month card has kind 1 but is named as diamonds.
  bool monthCard = offerId == kMonthCardOffer;
  steps().activity().charge(
      {std::to_string(role->level), std::to_string(role->id), role->name, cfg.serverIdText(),
       androidProductName(offerId, buildOf(steps().ctx()).VARNOLT_SDK_CHANNEL_ID),
       offerDescription(role->name, cfg.server_name.value_or(""), price, offerId),
       monthCard ? kMonthCardKind : kDiamondsKind, std::llround(price), cfg.access_token.value_or(""),
       kProductIdPrefix + numberText(price), std::to_string(offerId)});
}

}  // namespace client
