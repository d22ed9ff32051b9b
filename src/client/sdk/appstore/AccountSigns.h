#pragma once
// The digests and texts the publisher's services check: the password digest,
// the signs over name=value pairs, and the device block of the requests.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Json.h"

namespace client {
struct BuildSettings;
struct ClientInfo;
}  // namespace client

namespace client::appstore {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// MD5 (hex) of the password followed by the MD5 (hex) of the password: the only form a password leaves in.
std::string md5Code(std::string_view password);
// name=value pairs joined by "&", values as given.
std::string joinPairs(const Pairs& pairs);
// MD5 (hex) of joinPairs(pairs).
std::string signOf(const Pairs& pairs);
// The device block: {"device_id": adId###identifier###systemName###device id, "ov_channel": "appstore"}.
std::string deviceBlock(const BuildSettings& build, const ClientInfo& info);
// JSON text that never throws: bytes that are not UTF-8 are replaced.
std::string jsonText(const platform::Json& value);

}  // namespace client::appstore
