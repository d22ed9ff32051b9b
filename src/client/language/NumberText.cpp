/*
 * Formats a number by sorting it into three cases: not finite, whole within integer range, and the
 * rest.
 */
#include "client/language/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace client {

namespace {
// Below this magnitude every whole double converts exactly to a 64-bit integer.
constexpr double kLargestPlainWhole = 1e18;
constexpr int kSignificantDigits = 14;
}  // namespace

std::string numberText(std::int64_t value) { return std::to_string(value); }

std::string numberText(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  // The size limit keeps the cast below defined; whole values from 1e18 on take the general format
  // instead. A negative zero passes here and comes out as "0".
  if (value == std::trunc(value) && std::fabs(value) < kLargestPlainWhole) {
    return std::to_string(static_cast<std::int64_t>(value));
  }
  char buffer[64];
  auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, kSignificantDigits);
  if (error != std::errc()) return "";
  return std::string(buffer, end);
}

}  // namespace client
