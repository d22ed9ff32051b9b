#pragma once
// The account-name and password rule of the account panels.

#include <cstddef>
#include <string_view>

namespace client {

// True when `text` is `minimum` to `maximum` bytes long (both included) and holds only
// ASCII letters, digits and "_".
bool passesAccountRule(std::string_view text, std::size_t minimum, std::size_t maximum);

}  // namespace client
