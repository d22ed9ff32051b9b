#pragma once
// Reading the values a channel's SDK hands back: texts, or numbers the SDK
// chose to send as numbers.

#include <optional>
#include <string>

#include "platform/Json.h"

namespace client {

// The value as text: a text as it stands, a number in its shortest form; nothing for any other kind.
std::optional<std::string> bridgeText(const platform::Json& value);
// The field `key` of a record as text; nothing when the record lacks it or it is no text or number.
std::optional<std::string> bridgeField(const platform::Json& record, const char* key);

}  // namespace client
