#include "client/sdk/appstore/AppStoreEnv.h"

#include <cmath>

#include "client/ClientContext.h"
#include "platform/bridge/BridgeCalls.h"
#include "platform/bridge/NativeBridge.h"

namespace client::appstore {

AppStoreEnv::AppStoreEnv(ClientContext& context, AppStoreSettings serviceSettings)
    : ctx(context), settings(std::move(serviceSettings)), paymentKeyInUse(settings.paymentKey) {
  showMsg = [&context](const std::string& text) { context.loginPort().showMsg(text); };
}

long long AppStoreEnv::unixNow() const { return static_cast<long long>(std::floor(ctx.clockSeconds())); }

void AppStoreEnv::trackingData(const platform::Json& record) const {
  if (platform::NativeBridge* bridge = ctx.bridge()) {
    bridge->call(platform::bridge::kIosSdk, platform::bridge::kTrackingData, platform::BridgeArgs(1, record));
  }
}

void AppStoreEnv::fire(LoginPort::AccountAnswer answer) const { ctx.loginPort().accountAnswered(answer); }

}  // namespace client::appstore
