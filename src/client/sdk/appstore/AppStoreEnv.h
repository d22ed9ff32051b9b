#pragma once
// What the parts of the App Store adapter share: the client, the service
// settings and keys, the floating messages and the unix clock.

#include <functional>
#include <memory>
#include <string>

#include "client/core/ports/LoginPort.h"
#include "client/sdk/appstore/AppStoreSettings.h"
#include "platform/Json.h"
#include "support/LifetimeGuard.h"

namespace client {
class ClientContext;
}

namespace client::appstore {

struct AppStoreEnv {
  AppStoreEnv(ClientContext& context, AppStoreSettings serviceSettings);

  ClientContext& ctx;
  AppStoreSettings settings;
  // Shows a floating message; the login screens' queue unless replaced (tests record here).
  std::function<void(const std::string&)> showMsg;
  // False once the adapter is gone: answers that arrive later are dropped.
  support::LifetimeGuard life;

  // The current unix time in whole seconds (the client's clock).
  long long unixNow() const;
  // The payment key in use (the alternate one after setCallBack on edition 2).
  const std::string& paymentKey() const { return paymentKeyInUse; }
  std::string paymentKeyInUse;
  // Sends a record to the native side's statistics tracking (Sdk trackingData).
  void trackingData(const platform::Json& record) const;
  // Tells the login feature an account answer (its account panels follow them).
  void fire(LoginPort::AccountAnswer answer) const;
};

}  // namespace client::appstore
