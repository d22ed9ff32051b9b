#pragma once
// JSON for every layer above the platform: the nlohmann value type, and a
// parse that reports failure as "nothing" instead of throwing.

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace platform {

using Json = nlohmann::json;

// Parses `text`; nothing when it is not valid JSON.
inline std::optional<Json> parseJson(std::string_view text) {
  Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

}  // namespace platform
