/*
 * Builds form text by appending encoded name=value pairs to one string, so a separator inside a
 * name or value cannot be taken for a real one.
 */
#include "platform/http/FormBody.h"

namespace platform {

std::string FormBody::encode(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(value.size());
  for (char c : value) {
    // char may be signed; without this cast a byte above 127 could give a negative index into
    // kHex.
    auto byte = static_cast<unsigned char>(c);
    bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                 (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
    if (plain) {
      encoded += c;
    } else {
      encoded += '%';
      // '&' is 0x26: the high half gives '2' and the low half '6', making "%26".
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0x0F];
    }
  }
  return encoded;
}

FormBody& FormBody::add(std::string_view name, std::string_view value) {
  if (!text_.empty()) text_ += '&';
  text_ += encode(name);
  text_ += '=';
  text_ += encode(value);
  return *this;
}

FormBody& FormBody::add(std::string_view name, long long value) { return add(name, std::to_string(value)); }

}  // namespace platform
