#pragma once
// Numbers in the publisher's JSON answers arrive as numbers or as texts
// holding a number; both read the same here.

#include <optional>

#include "platform/Json.h"

namespace client {

// The finite number that `value` holds or spells (blanks around it allowed); nothing otherwise.
std::optional<double> numberField(const platform::Json& value);

}  // namespace client
