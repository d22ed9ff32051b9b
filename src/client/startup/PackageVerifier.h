#pragma once
// Decides whether a downloaded update package is the publisher's and
// unchanged: its Ed25519 signature must verify under the configured public
// key, and its size must be the one the version record announced.

#include <optional>
#include <string>
#include <string_view>

namespace client {

class PackageVerifier {
 public:
  // `publicKeyHex`: 64 hexadecimal digits; a malformed key refuses every package.
  explicit PackageVerifier(std::string_view publicKeyHex);

  // True when `signatureText` (the signature file: 128 hexadecimal digits, blanks
  // around allowed) signs `package`, and `package` is `announcedKb` kilobytes
  // (within one kilobyte, as the record rounds sizes).
  bool accepts(std::string_view package, std::string_view signatureText, double announcedKb) const;

 private:
  std::optional<std::string> publicKey_;
};

// The bytes that `hex` spells (an even count of hexadecimal digits); nothing otherwise.
std::optional<std::string> bytesFromHex(std::string_view hex);

}  // namespace client
