/*
 * Builds the signed page address in two steps: from() settles the page and key, then
 * customerServiceLink signs the values and appends them as a query. An empty stored setting counts
 * as unset and leaves the default in place.
 */
#include "client/modules/figure/CustomerServiceLink.h"

#include "platform/crypto/Digest.h"
#include "platform/http/FormBody.h"
#include "platform/settings/SettingsStore.h"

namespace client {
namespace {
constexpr const char* kFixedNumber = "100";
}  // namespace

CustomerServiceSettings CustomerServiceSettings::from(const platform::SettingsStore& settings) {
  CustomerServiceSettings result;
  std::string page = settings.getText(kPageSetting);
  std::string key = settings.getText(kKeySetting);
  if (!page.empty()) result.page = page;
  if (!key.empty()) result.key = key;
  return result;
}

std::string customerServiceSign(const CustomerServiceValues& values, const std::string& key) {
  // The signature covers the raw values joined without separators, so their order is part of the
  // format.
  return platform::md5Hex(values.roleName + values.accountId + values.roleId + values.serverId +
                          std::to_string(values.time) + kFixedNumber + key);
}

std::string customerServiceLink(const CustomerServiceValues& values,
                                const CustomerServiceSettings& settings) {
  platform::FormBody query;
  query.add("uname", values.roleName)
      .add("sign", customerServiceSign(values, settings.key))
      .add("sid", values.serverId)
      .add("time", values.time)
      .add("uid", values.roleId)
      .add("openid", values.accountId)
      .add("ac", 1)
      .add("cid", 100)
      .add("pay", values.vipExp);
  // A page that already holds a query, such as "page?a=1", is continued with "&".
  std::string separator = settings.page.find('?') == std::string::npos ? "?" : "&";
  return settings.page + separator + query.text();
}

}  // namespace client
