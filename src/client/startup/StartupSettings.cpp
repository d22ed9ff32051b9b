/*
 * Overrides start-up settings from a JSON object, one key at a time. Each key is matched against
 * the host lists, then the single hosts, then the version ids and the package key; a key that
 * matches none is an error, so a misspelt name is reported instead of ignored. The first bad key
 * ends the run with an error text, and the half-changed copy is dropped with it.
 */
#include "client/startup/StartupSettings.h"

#include <cctype>

#include "platform/Json.h"

namespace client {
namespace {

using platform::Json;

// One empty or non-text entry refuses the whole list, and so does an empty list, so an override
// cannot leave a service without a host.
std::optional<std::vector<std::string>> hostList(const Json& value) {
  if (!value.is_array() || value.empty()) return std::nullopt;
  std::vector<std::string> hosts;
  for (const Json& host : value) {
    if (!host.is_string() || host.get<std::string>().empty()) return std::nullopt;
    hosts.push_back(host.get<std::string>());
  }
  return hosts;
}

bool isHexKey(const std::string& text) {
  if (text.size() != 64) return false;
  for (char c : text) {
    // The cast is needed because isxdigit is undefined for negative values, which a plain char
    // above 127 can be.
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// Applies one key; false when the key is unknown or its value has the wrong kind.
bool apply(StartupSettings& settings, const std::string& key, const Json& value) {
  VersionUrl& urls = settings.urls;
  // Maps each key to the field it fills, so a new host list needs only one more row here.
  std::map<std::string, std::vector<std::string>*> lists{{"getVersionType", &urls.getVersionType},
                                                         {"getVersionTypeFanti", &urls.getVersionTypeFanti},
                                                         {"getPackageType", &urls.getPackageType},
                                                         {"getPackageTypeFanti", &urls.getPackageTypeFanti}};
  if (auto list = lists.find(key); list != lists.end()) {
    auto hosts = hostList(value);
    if (hosts) *list->second = std::move(*hosts);
    // Moving the list out does not empty the optional itself, so this still tells whether the
    // value was valid.
    return hosts.has_value();
  }
  std::map<std::string, std::string*> hosts{{"reviewHost", &urls.reviewHost},
                                            {"noticeHost", &urls.noticeHost},
                                            {"publisherHost", &settings.publisherHost}};
  if (auto host = hosts.find(key); host != hosts.end()) {
    if (!value.is_string() || value.get<std::string>().empty()) return false;
    *host->second = value.get<std::string>();
    return true;
  }
  if (key == "sdk_version_id") {
    if (!value.is_object()) return false;
    for (const auto& [type, id] : value.items()) {
      // Ids are merged into the map: {"ios": 80} adds an entry and keeps the default for
      // "android". A text such as "79" is refused, as is 79.5.
      if (!id.is_number_integer()) return false;
      settings.sdk_version_id[type] = id.get<int>();
    }
    return true;
  }
  if (key == "packagePublicKey") {
    if (!value.is_string() || !isHexKey(value.get<std::string>())) return false;
    settings.packagePublicKeyHex = value.get<std::string>();
    return true;
  }
  return false;
}

}  // namespace

std::optional<int> StartupSettings::versionRecordId(const std::string& buildType) const {
  auto found = sdk_version_id.find(buildType);
  if (found == sdk_version_id.end()) return std::nullopt;
  return found->second;
}

std::variant<StartupSettings, std::string> overrideStartupSettings(StartupSettings base,
                                                                   std::string_view json) {
  std::optional<Json> parsed = platform::parseJson(json);
  if (!parsed || !parsed->is_object()) return std::string("start-up settings are not a JSON object");
  for (const auto& [key, value] : parsed->items()) {
    if (key.starts_with("_")) continue;  // comments
    if (!apply(base, key, value)) return "start-up setting \"" + key + "\" is unknown or malformed";
  }
  return base;
}

}  // namespace client
