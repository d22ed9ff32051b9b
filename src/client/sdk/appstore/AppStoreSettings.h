#pragma once
// The App Store adapter's service settings: defaults from AppStoreDefaults.h,
// each replaceable by a text in the settings store.

#include <string>

namespace platform {
class SettingsStore;
}

namespace client::appstore {

struct AppStoreSettings {
  std::string app_id;
  std::string accountHost, orderHost, statisticsHost, payCallbackHost;
  std::string accountKey;     // entry 1 of the adapter's `sign`
  std::string paymentKey;     // entry 2
  std::string altPaymentKey;  // replaces entry 2 on edition 2

  // The built-in defaults.
  static AppStoreSettings defaults();
  // The defaults with every non-empty text of `store` under the setting keys put over them.
  static AppStoreSettings from(const platform::SettingsStore* store);
};

}  // namespace client::appstore
