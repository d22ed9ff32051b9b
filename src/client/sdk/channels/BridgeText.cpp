/*
 * Turns loosely typed JSON values from a channel's SDK into text, with bridgeField looking up the
 * key and bridgeText converting what it finds.
 */
#include "client/sdk/channels/BridgeText.h"

#include "client/language/NumberText.h"

namespace client {

std::optional<std::string> bridgeText(const platform::Json& value) {
  if (value.is_string()) return value.get<std::string>();
  // Tested before the signed case, so a value above the signed range, such as
  // 18446744073709551615, keeps its digits.
  if (value.is_number_unsigned()) return std::to_string(value.get<std::uint64_t>());
  if (value.is_number_integer()) return numberText(static_cast<std::int64_t>(value.get<long long>()));
  if (value.is_number()) return numberText(value.get<double>());
  return std::nullopt;
}

std::optional<std::string> bridgeField(const platform::Json& record, const char* key) {
  if (!record.is_object()) return std::nullopt;
  auto found = record.find(key);
  if (found == record.end()) return std::nullopt;
  return bridgeText(*found);
}

}  // namespace client
