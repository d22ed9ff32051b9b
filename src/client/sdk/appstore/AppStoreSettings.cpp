/*
 * Builds the service settings in two layers, the built-in defaults first and then the texts from
 * the settings store. The result is a plain copy, so later changes in the store do not reach it.
 */
#include "client/sdk/appstore/AppStoreSettings.h"

#include "client/sdk/appstore/AppStoreDefaults.h"
#include "platform/settings/SettingsStore.h"

namespace client::appstore {

AppStoreSettings AppStoreSettings::defaults() {
  AppStoreSettings settings;
  settings.app_id = kDefaultAppId;
  settings.accountHost = kDefaultAccountHost;
  settings.orderHost = kDefaultOrderHost;
  settings.statisticsHost = kDefaultStatisticsHost;
  settings.payCallbackHost = kDefaultPayCallbackHost;
  settings.accountKey = kDefaultAccountKey;
  settings.paymentKey = kDefaultPaymentKey;
  settings.altPaymentKey = kDefaultAltPaymentKey;
  return settings;
}

AppStoreSettings AppStoreSettings::from(const platform::SettingsStore* store) {
  AppStoreSettings settings = defaults();
  // Without a store the defaults stand alone.
  if (store == nullptr) return settings;
  auto take = [store](const char* key, std::string& into) {
    std::string value = store->getText(key);
    // Empty text counts as not set, so a setting can replace a default but cannot blank it: an
    // empty `appstore_app_id` keeps the built-in id.
    if (!value.empty()) into = value;
  };
  take(kAppIdSetting, settings.app_id);
  take(kAccountHostSetting, settings.accountHost);
  take(kOrderHostSetting, settings.orderHost);
  take(kStatisticsHostSetting, settings.statisticsHost);
  take(kPayCallbackHostSetting, settings.payCallbackHost);
  take(kAccountKeySetting, settings.accountKey);
  take(kPaymentKeySetting, settings.paymentKey);
  take(kAltPaymentKeySetting, settings.altPaymentKey);
  return settings;
}

}  // namespace client::appstore
