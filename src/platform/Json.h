#pragma once
// JSON for every layer above the platform: the nlohmann value type, a parse
// that reports failure as "nothing" instead of throwing, and a dump that
// never throws (texts from peers may hold invalid UTF-8).

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using Json = nlohmann::json;

// Parses `text`; nothing when it is not valid JSON.
inline std::optional<Json> parseJson(std::string_view text) {
  Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

// The JSON text of `value`; invalid UTF-8 in its texts becomes U+FFFD.
// `indent` below 0 writes one line.
inline std::string dumpJson(const Json& value, int indent = -1) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// `text` with every invalid UTF-8 sequence replaced by U+FFFD, as a dump writes it.
inline std::string withValidUtf8(std::string_view text) {
  std::optional<Json> reread = parseJson(dumpJson(Json(std::string(text))));
  return reread && reread->is_string() ? reread->get<std::string>() : std::string();
}

}  // namespace platform
