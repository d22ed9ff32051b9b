/*
 * Reads a bool, integer or float setting as a double, rounding integers too large for it; text
 * gives nothing.
 */
#include "platform/settings/SettingValue.h"

namespace platform {

std::optional<double> settingNumber(const SettingValue& value) {
  if (const bool* b = std::get_if<bool>(&value)) return *b ? 1.0 : 0.0;
  if (const std::int64_t* i = std::get_if<std::int64_t>(&value)) return static_cast<double>(*i);
  if (const double* d = std::get_if<double>(&value)) return *d;
  return std::nullopt;
}

}  // namespace platform
