/*
 * Turns URL-encoded text into a name-to-value map. The text is cut at '&' and '=' while still
 * encoded, and the pieces are decoded afterwards, so an escaped separator stays part of its name
 * or value.
 */
#include "tools/peers/http/FormFields.h"

namespace peers {

namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string percentDecode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      decoded += ' ';
    } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      // "%4a" gives 4 * 16 + 10 = 74, the letter 'J'; the two digits are then skipped.
      decoded += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      decoded += c;
    }
  }
  return decoded;
}

std::map<std::string, std::string> decodeFormFields(std::string_view text) {
  std::map<std::string, std::string> fields;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('&', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view pair = text.substr(start, end - start);
    if (!pair.empty()) {
      std::size_t equals = pair.find('=');
      if (equals == std::string_view::npos) {
        fields[percentDecode(pair)] = "";
      } else {
        // Cuts at the first '=' only, so "a=b=c" gives a the value "b=c".
        fields[percentDecode(pair.substr(0, equals))] = percentDecode(pair.substr(equals + 1));
      }
    }
    start = end + 1;
  }
  return fields;
}

}  // namespace peers
