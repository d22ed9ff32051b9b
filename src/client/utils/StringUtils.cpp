/*
 * Cuts, joins and escapes text byte by byte into new strings; the functions share no state, so
 * they can be called in any order.
 */
#include "client/utils/StringUtils.h"

namespace client {

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at `start` each time without moving it on, so the loop would
  // never end.
  if (separator.empty()) {
    if (!text.empty()) pieces.emplace_back(text);
    return pieces;
  }
  size_t start = 0;
  while (true) {
    size_t found = text.find(separator, start);
    if (found == std::string_view::npos) break;
    pieces.emplace_back(text.substr(start, found - start));
    start = found + separator.size();
  }
  // The rest counts only if it is not empty: "a,,b," gives "a", "" and "b".
  if (start < text.size()) pieces.emplace_back(text.substr(start));
  return pieces;
}

std::string Join(const std::vector<std::string>& list, std::string_view separator) {
  std::string joined;
  for (size_t i = 0; i < list.size(); ++i) {
    // Testing the index, not `joined`, keeps the separator after an empty first element: "" and
    // "a" give ",a".
    if (i > 0) joined += separator;
    joined += list[i];
  }
  return joined;
}

namespace {

bool keptByFormEncoding(unsigned char byte) {
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
         byte == ' ' || byte == '_' || byte == '-';
}

}  // namespace

std::optional<std::string> urlencode(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text->size() * 3);
  for (char c : *text) {
    if (c == '\n') {
      encoded += "%0D%0A";
      continue;
    }
    // Unsigned, so the shift below gives 0 to 15: byte 0xE4 becomes "%E4". A negative char would
    // index before `kHex`.
    auto byte = static_cast<unsigned char>(c);
    if (byte == ' ') {
      encoded += '+';
    } else if (keptByFormEncoding(byte)) {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0x0F];
    }
  }
  return encoded;
}

std::string toQuot(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') {
      quoted += "&quot;";
    } else {
      quoted += c;
    }
  }
  quoted += '"';
  return quoted;
}

}  // namespace client
