/*
 * Gates a package on a usable key, then a plausible size, then a well-formed signature, and last
 * the Ed25519 check over the whole package. Key and signature text go through the same hex
 * decoder, which refuses the whole text on a single bad digit. The key is decoded once at
 * construction and reused by each later check.
 */
#include "client/startup/PackageVerifier.h"

#include <cmath>

#include "platform/crypto/Signature.h"

namespace client {
namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view trimmed(std::string_view text) {
  const char* blanks = " \t\r\n";
  std::size_t start = text.find_first_not_of(blanks);
  if (start == std::string_view::npos) return {};
  std::size_t end = text.find_last_not_of(blanks);
  return text.substr(start, end - start + 1);
}

}  // namespace

std::optional<std::string> bytesFromHex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int high = hexDigit(hex[i]);
    int low = hexDigit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<char>(high * 16 + low));
  }
  return bytes;
}

PackageVerifier::PackageVerifier(std::string_view publicKeyHex) {
  std::optional<std::string> key = bytesFromHex(publicKeyHex);
  if (key && key->size() == 32) publicKey_ = std::move(key);
}

bool sizeCouldRoundTo(double actualKb, double announcedKb) {
  if (!std::isfinite(actualKb) || !std::isfinite(announcedKb)) return false;
  double unit = 1;
  // Each round tests whether the figure is a multiple of ten times the unit: 1500 passes at 10 and
  // 100 but fails at 1000, so the unit ends at 100 and sizes strictly between 1400 and 1600 fit.
  // Zero skips the loop and keeps unit 1; the cap ends the loop for huge figures.
  while (announcedKb != 0 && unit < 1e12) {
    double steps = announcedKb / (unit * 10);
    if (std::fabs(steps - std::round(steps)) > 1e-9) break;
    unit *= 10;
  }
  return std::fabs(actualKb - announcedKb) < unit;
}

bool PackageVerifier::accepts(std::string_view package, std::string_view signatureText,
                              double announcedKb) const {
  if (!publicKey_) return false;
  double actualKb = static_cast<double>(package.size()) / 1024.0;
  if (!sizeCouldRoundTo(actualKb, announcedKb)) return false;
  std::optional<std::string> signature = bytesFromHex(trimmed(signatureText));
  if (!signature || signature->size() != 64) return false;
  return platform::verifyEd25519(*publicKey_, package, *signature);
}

}  // namespace client
