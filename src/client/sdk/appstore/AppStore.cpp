/*
 * Connects the account service, purchases, receipt mending and the remembered account through one
 * environment and one settings store, and steers login and logout. getTicket leaves the ticket in
 * ClientCfg, login connects to the game, and loginGame sends the ticket as a login request.
 * setCallBack picks the payment key and routes native purchase results to the purchase part.
 */
#include "client/sdk/appstore/AppStore.h"

#include "client/ClientCfg.h"
#include "client/ContextPlatform.h"
#include "client/core/BuildSettings.h"
#include "client/core/GameContrl.h"
#include "client/core/ports/ChannelService.h"
#include "client/core/ports/LoginPort.h"
#include "client/sdk/appstore/AccountKey.h"
#include "client/sdk/appstore/LastAccount.h"
#include "client/sdk/appstore/Statistics.h"
#include "client/sdk/sdkUtils.h"
#include "platform/bridge/BridgeCalls.h"
#include "platform/bridge/NativeBridge.h"
#include "platform/settings/MemorySettingsStore.h"

namespace client::appstore {

// Purchases and mending receive the same receipts object, so a receipt stored by one is visible to
// the other.
AppStore::AppStore(ClientContext& ctx, AppStoreOptions options)
    : env_(ctx, AppStoreSettings::from(settingsOf(ctx))),
      random_(std::make_unique<platform::SystemSecureRandom>()),
      receipts_(settingsStore()),
      accounts_(env_),
      purchase_(env_, receipts_),
      mender_(env_, receipts_) {
  if (options.accountKeyFile.empty()) {
    key_ = std::make_unique<SessionAccountKey>(*random_);
  } else {
    key_ = std::make_unique<FileAccountKey>(options.accountKeyFile, *random_);
  }
  // Keeps references to the store, key and random source. It is declared after their owners in the
  // class, so it is destroyed before them.
  lastAccount_ = std::make_unique<LastAccount>(settingsStore(), *key_, *random_);
}

// Defined here because the header only forward-declares several types held by unique_ptr, and
// deleting them needs the full types.
AppStore::~AppStore() = default;

AppStore* AppStore::of(ClientContext& ctx) {
  sdkUtils* facade = sdkUtilsOf(ctx);
  return facade == nullptr ? nullptr : dynamic_cast<AppStore*>(&facade->sdk());
}

platform::SettingsStore& AppStore::settingsStore() {
  if (settingsOf(env_.ctx) != nullptr) return *settingsOf(env_.ctx);
  // Created once, so the receipts and the remembered account share it; these settings last only as
  // long as the adapter. The constructor already calls this, which works because `env_` and
  // `ownSettings_` are declared before `receipts_`.
  if (!ownSettings_) ownSettings_ = std::make_unique<platform::MemorySettingsStore>();
  return *ownSettings_;
}

void AppStore::setCallBack() {
  bool editionTwo = buildOf(env_.ctx).VARNOLT_APPSTORE_TYPE == 2;
  env_.paymentKeyInUse = editionTwo ? env_.settings.altPaymentKey : env_.settings.paymentKey;
  platform::NativeBridge* bridge = bridgeOf(env_.ctx);
  if (bridge == nullptr) return;
  support::LifetimeGuard::Watch alive = env_.life.watch();
  platform::BridgeCallbackSlot charge{
      platform::bridge::kChargeSlot, [this, alive](const platform::BridgeArgs& values) {
        // The native side may answer after the adapter is gone; the watch is tested before `this`
        // is used.
        if (!alive) return;
        // A missing or non-text result counts as "fail", so the purchase part still gets an
        // answer.
        std::string result =
            !values.empty() && values[0].is_string() ? values[0].get<std::string>() : std::string("fail");
        purchase_.onPurchaseResult(result);
      }};
  bridge->call(platform::bridge::kIosSdk, platform::bridge::kSetCallback, {}, {std::move(charge)});
}

void AppStore::login() {
  LoginPort& login = loginPortOf(env_.ctx);
  // logout sets this flag, so the first login after it only clears the flag and the next one
  // connects.
  if (login.firstLogin()) {
    login.setFirstLogin(false);
    return;
  }
  if (sdkUtils* facade = sdkUtilsOf(env_.ctx)) {
    facade->connectGame();
  } else {
    channelOf(env_.ctx).connectGame();
  }
}

void AppStore::loginGame() {
  ClientCfg& cfg = cfgOf(env_.ctx);
  LoginPort& login = loginPortOf(env_.ctx);
  int channel = buildOf(env_.ctx).VARNOLT_SDK_CHANNEL_ID;
  // Guards the dereferences below: name and ticket must be set and non-empty, and channel id 0
  // counts as none.
  bool ready = cfg.AccountName && !cfg.AccountName->empty() && cfg.sid && !cfg.sid->empty() && channel != 0;
  if (!ready) {
    login.openLoginScreens();
    return;
  }
  if (buildOf(env_.ctx).VARNOLT_APPSTORE_TYPE == 2) {
    login.request10195(*cfg.sid, std::to_string(channel));
  } else {
    login.request10100(*cfg.sid, std::to_string(channel));
  }
  env_.trackingData({{"type", 2}, {"uid", *cfg.AccountName}});
}

void AppStore::logout() {
  gameContrlOf(env_.ctx).logout();
  accounts_.dropTicket();
  LoginPort& login = loginPortOf(env_.ctx);
  login.setFirstLogin(true);
  login.openLoginScreens();
}

void AppStore::charge(double price, int offerId, std::optional<int> offerType) {
  purchase_.charge(price, offerId, offerType);
}

void AppStore::uploadInfo(const nlohmann::json& record) { uploadStatistics(env_.ctx, env_.settings, record); }

}  // namespace client::appstore
