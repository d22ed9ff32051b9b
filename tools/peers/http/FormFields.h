#pragma once
// Decoding of application/x-www-form-urlencoded text (query strings and form bodies).

#include <map>
#include <string>
#include <string_view>

namespace peers {

// Decodes "a=1&b=x%20y" into fields; '+' is a blank, a bad escape is kept as written,
// a field without '=' has an empty value, and a repeated name keeps its last value.
std::map<std::string, std::string> decodeFormFields(std::string_view text);

// Decodes one percent-encoded component.
std::string percentDecode(std::string_view text);

}  // namespace peers
