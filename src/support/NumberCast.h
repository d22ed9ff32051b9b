#pragma once
// Casting a floating-point number that came from outside to an integer type:
// a value outside the type's range is undefined behaviour for a plain cast,
// so it is clamped first (NaN becomes 0).

#include <cmath>
#include <concepts>
#include <limits>

namespace support {

template <std::integral Int>
Int clampedCast(double value) {
  if (std::isnan(value)) return 0;
  // The bounds as doubles: the lowest is exact, the highest rounds up to a power of two.
  constexpr double lowest = static_cast<double>(std::numeric_limits<Int>::lowest());
  constexpr double highest = static_cast<double>(std::numeric_limits<Int>::max());
  if (value <= lowest) return std::numeric_limits<Int>::lowest();
  if (value >= highest) return std::numeric_limits<Int>::max();
  return static_cast<Int>(value);
}

}  // namespace support
