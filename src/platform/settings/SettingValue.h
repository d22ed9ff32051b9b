#pragma once
// One stored setting and the conversions between its kinds.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace platform {

// bool, integer, float or text, in that index order (the stored kind code).
using SettingValue = std::variant<bool, std::int64_t, double, std::string>;

// The numeric reading of `value`; nothing for text.
std::optional<double> settingNumber(const SettingValue& value);

}  // namespace platform
