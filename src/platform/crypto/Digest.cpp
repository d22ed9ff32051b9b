/*
 * Computes MD5 and SHA-256 through the run-time crypto table and writes bytes as hexadecimal. One
 * helper returns the raw digest as a string, which the public functions format or copy into a
 * fixed array. If the library cannot be opened that string is empty, and so is the hexadecimal
 * text.
 */
#include "platform/crypto/Digest.h"

#include <cassert>

#include "platform/crypto/CryptoLibrary.h"

namespace platform {

namespace {

enum class Kind { Md5, Sha256 };

// Nothing when the crypto library cannot be opened (its console line says why).
std::string digest(Kind kind, std::string_view data) {
  const CryptoLibrary* crypto = cryptoLibrary();
  if (crypto == nullptr) return {};
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // The buffer fits the largest digest; the call sets `length` to the real size, 16 for MD5 and 32
  // for SHA-256.
  int ok = crypto->Digest(data.data(), data.size(), out, &length,
                          kind == Kind::Md5 ? crypto->md5() : crypto->sha256(), nullptr);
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
    // Plain char may be signed, and a negative value would index outside the table. As unsigned,
    // 0xAB gives index 10, then 11, so "ab".
    auto byte = static_cast<unsigned char>(c);
    hex += kHex[byte >> 4];
    hex += kHex[byte & 0x0F];
  }
  return hex;
}

std::string md5Hex(std::string_view data) { return toHex(digest(Kind::Md5, data)); }

std::array<std::uint8_t, 32> sha256(std::string_view data) {
  std::string raw = digest(Kind::Sha256, data);
  std::array<std::uint8_t, 32> out{};
  // The second bound matters when `raw` is empty because the library did not open: the array then
  // keeps its zeros.
  for (std::size_t i = 0; i < out.size() && i < raw.size(); ++i) out[i] = static_cast<std::uint8_t>(raw[i]);
  return out;
}

std::string sha256Hex(std::string_view data) { return toHex(digest(Kind::Sha256, data)); }

}  // namespace platform
