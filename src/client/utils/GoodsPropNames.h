#pragma once
// The names of the property codes items, titles and god equipment carry
// (1 to 14 base attributes, 20 to 39 god attributes); other codes have none.

#include <optional>
#include <string_view>

namespace client {

std::optional<std::string_view> goodsPropName(int code);

}  // namespace client
