#include "platform/random/RandomGenerator.h"

namespace platform {

std::int64_t RandomGenerator::between(std::int64_t low, std::int64_t high) {
  if (high <= low) return low;
  // Unsigned arithmetic wraps where signed would overflow; the result fits in the end.
  std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;  // 0: all 2^64
  std::uint64_t raw = (static_cast<std::uint64_t>(next()) << 32) | next();
  std::uint64_t offset = span == 0 ? raw : raw % span;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + offset);
}

double RandomGenerator::unit() { return static_cast<double>(next()) / 4294967296.0; }

}  // namespace platform
