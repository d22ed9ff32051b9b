#pragma once
// The one source of game randomness; seedable so runs repeat exactly under test.

#include <cstdint>

namespace platform {

class RandomGenerator {
 public:
  virtual ~RandomGenerator() = default;
  // The next raw 32-bit value.
  virtual std::uint32_t next() = 0;
  // A whole number in [low, high], both included; low when high < low.
  std::int64_t between(std::int64_t low, std::int64_t high);
  // A number in [0, 1).
  double unit();
};

}  // namespace platform
