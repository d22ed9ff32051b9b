/*
 * Turns passwords, field lists and device data into the texts and MD5 digests that the requests
 * carry. signOf is joinPairs followed by one hash, so the order and encoding of the pairs are up
 * to the caller.
 */
#include "client/sdk/appstore/AccountSigns.h"

#include "client/core/BuildSettings.h"
#include "client/core/ClientInfo.h"
#include "platform/crypto/Digest.h"

namespace client::appstore {

std::string md5Code(std::string_view password) {
  std::string text(password);
  text += platform::md5Hex(password);
  return platform::md5Hex(text);
}

std::string joinPairs(const Pairs& pairs) {
  std::string joined;
  for (const auto& [name, value] : pairs) {
    // Each pair adds at least `=`, so an empty text means the first pair: (a, 1) and (b, empty)
    // give `a=1&b=`.
    if (!joined.empty()) joined += '&';
    joined += name;
    joined += '=';
    joined += value;
  }
  return joined;
}

std::string signOf(const Pairs& pairs) { return platform::md5Hex(joinPairs(pairs)); }

std::string deviceBlock(const BuildSettings& build, const ClientInfo& info) {
  const DeviceInfo& device = build.device_info;
  platform::Json block = {{"device_id", device.adId + "###" + device.identifier + "###" + device.systemName +
                                            "###" + info.device_id},
                          {"ov_channel", "appstore"}};
  return jsonText(block);
}

std::string jsonText(const platform::Json& value) { return platform::dumpJson(value); }

}  // namespace client::appstore
