#include "platform/crypto/Digest.h"

#include <openssl/evp.h>

#include <cassert>

namespace platform {

namespace {

std::string digest(const EVP_MD* kind, std::string_view data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  int ok = EVP_Digest(data.data(), data.size(), out, &length, kind, nullptr);
  assert(ok == 1);
  (void)ok;
  return std::string(reinterpret_cast<const char*>(out), length);
}

}  // namespace

std::string toHex(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (char c : bytes) {
    auto byte = static_cast<unsigned char>(c);
    hex += kHex[byte >> 4];
    hex += kHex[byte & 0x0F];
  }
  return hex;
}

std::string md5Hex(std::string_view data) { return toHex(digest(EVP_md5(), data)); }

std::array<std::uint8_t, 32> sha256(std::string_view data) {
  std::string raw = digest(EVP_sha256(), data);
  std::array<std::uint8_t, 32> out{};
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<std::uint8_t>(raw[i]);
  return out;
}

std::string sha256Hex(std::string_view data) { return toHex(digest(EVP_sha256(), data)); }

}  // namespace platform
