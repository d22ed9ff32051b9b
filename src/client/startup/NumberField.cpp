/*
 * Reads a JSON value as a finite double, whether it is a number or a text that spells one.
 */
#include "client/startup/NumberField.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace client {

std::optional<double> numberField(const platform::Json& value) {
  if (value.is_number()) {
    double number = value.get<double>();
    if (std::isfinite(number)) return number;
    return std::nullopt;
  }
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  std::size_t start = text.find_first_not_of(" \t");
  if (start == std::string::npos) return std::nullopt;
  const char* begin = text.c_str() + start;
  char* end = nullptr;
  // strtod sets errno on a range error but never clears it, so a stale ERANGE would refuse a good
  // number.
  errno = 0;
  double number = std::strtod(begin, &end);
  if (end == begin || errno == ERANGE || !std::isfinite(number)) return std::nullopt;
  // The rest must be blanks only (a NUL inside the text counts as a stray byte).
  std::size_t rest = static_cast<std::size_t>(end - text.c_str());
  // "12 " passes, while "12abc" stops at offset 2 and is refused.
  if (text.find_first_not_of(" \t", rest) != std::string::npos) return std::nullopt;
  return number;
}

}  // namespace client
