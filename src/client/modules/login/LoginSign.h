#pragma once
// The signature of the login messages: the MD5 digest of the joined text, as
// lower-case hexadecimal.

#include <string>

namespace client {

std::string loginSign(const std::string& joined);

}  // namespace client
