#pragma once
// The customer-service web page of channel 78 builds: a signed query on a page
// address. The address and the signing key are settings (with defaults); the
// key is never printed, and neither is the link, which carries the signature.

#include <string>

namespace platform {
class SettingsStore;
}

namespace client {

struct CustomerServiceValues {
  std::string roleName;
  std::string accountId;
  std::string roleId;
  std::string serverId;
  long long time = 0;  // whole seconds since 1970-01-01 UTC
  long long vipExp = 0;
};

struct CustomerServiceSettings {
  static constexpr const char* kPageSetting = "CUSTOMER_SERVICE_PAGE";
  static constexpr const char* kKeySetting = "CUSTOMER_SERVICE_SIGN_KEY";
  static constexpr const char* kDefaultPage = "http://127.0.0.1:8080/kf/vesk_android_client.index.php";
  static constexpr const char* kDefaultKey = "k7m2p9q4x1c8v5b3n6z0w_e4r7t2y";

  std::string page = kDefaultPage;
  std::string key = kDefaultKey;
  // The stored values where they are set, the defaults otherwise.
  static CustomerServiceSettings from(const platform::SettingsStore& settings);
};

// md5 (hexadecimal, lower case) of name, account, role id, server id, time, "100" and the key.
std::string customerServiceSign(const CustomerServiceValues& values, const std::string& key);
// page?uname=&sign=&sid=&time=&uid=&openid=&ac=1&cid=100&pay=, every value percent-encoded.
std::string customerServiceLink(const CustomerServiceValues& values, const CustomerServiceSettings& settings);

}  // namespace client
