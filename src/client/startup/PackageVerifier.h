#pragma once
// Decides whether a downloaded update package is the publisher's and
// unchanged: its Ed25519 signature must verify under the configured public
// key, and its size must be one the version record's figure could be a
// rounding of (the signature is the real check; the size only catches a
// record that plainly names another package).

#include <optional>
#include <string>
#include <string_view>

namespace client {

class PackageVerifier {
 public:
  // `publicKeyHex`: 64 hexadecimal digits; a malformed key refuses every package.
  explicit PackageVerifier(std::string_view publicKeyHex);

  // True when `signatureText` (the signature file: 128 hexadecimal digits, blanks
  // around allowed) signs `package`, and `package`'s size could be rounded to `announcedKb`.
  bool accepts(std::string_view package, std::string_view signatureText, double announcedKb) const;

 private:
  std::optional<std::string> publicKey_;
};

// True when a record could have rounded `actualKb` to `announcedKb`: the figure's rounding unit is the
// place of its last non-zero digit, at least one kilobyte (2000 stands for 1000 to 3000 KB, 1995 or
// 1500.2 for a kilobyte either side), and the real size lies within one unit of it.
bool sizeCouldRoundTo(double actualKb, double announcedKb);

// The bytes that `hex` spells (an even count of hexadecimal digits); nothing otherwise.
std::optional<std::string> bytesFromHex(std::string_view hex);

}  // namespace client
