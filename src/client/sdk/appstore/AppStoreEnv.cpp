/*
 * Gives the adapter's parts their shared access to the client: messages and account events go to
 * the login port, tracking records to the native bridge, and time comes from the client's clock.
 */
#include "client/sdk/appstore/AppStoreEnv.h"

#include <cmath>

#include "client/ContextPlatform.h"
#include "client/core/ports/LoginPort.h"
#include "platform/bridge/BridgeCalls.h"
#include "platform/bridge/NativeBridge.h"

namespace client::appstore {

// The key is copied from the member `settings`, since the parameter has already been moved from.
AppStoreEnv::AppStoreEnv(ClientContext& context, AppStoreSettings serviceSettings)
    : ctx(context), settings(std::move(serviceSettings)), paymentKeyInUse(settings.paymentKey) {
  showMsg = [&context](const std::string& text) { loginPortOf(context).showMsg(text); };
}

long long AppStoreEnv::unixNow() const { return static_cast<long long>(std::floor(clockSecondsOf(ctx))); }

void AppStoreEnv::trackingData(const platform::Json& record) const {
  // Without a bridge the record is dropped.
  if (platform::NativeBridge* bridge = bridgeOf(ctx)) {
    bridge->call(platform::bridge::kIosSdk, platform::bridge::kTrackingData, platform::BridgeArgs(1, record));
  }
}

void AppStoreEnv::fire(LoginPort::AccountAnswer answer) const { loginPortOf(ctx).accountAnswered(answer); }

}  // namespace client::appstore
