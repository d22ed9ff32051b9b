/*
 * Reads a stored text, whole number or real number back as text or as a whole number. Reals lose
 * their decimals towards zero in asWhole, which gives nothing for a value that is not finite, too
 * large or not a number.
 */
#include "client/language/TextArg.h"

#include <charconv>
#include <cmath>

#include "client/language/NumberText.h"

namespace client {

namespace {

// The whole part of `real` when it fits a 64-bit integer.
std::optional<std::int64_t> wholePart(double real) {
  if (!std::isfinite(real)) return std::nullopt;
  double whole = std::trunc(real);
  // The limit lies just inside the 64-bit range, which ends near 9.223e18, so the cast stays
  // defined.
  if (whole >= 9.2e18 || whole <= -9.2e18) return std::nullopt;
  return static_cast<std::int64_t>(whole);
}

std::string_view trimmed(std::string_view text) {
  const char* blanks = " \t\r\n";
  auto first = text.find_first_not_of(blanks);
  // A text of blanks only becomes an empty view, which wholeFromText answers with nothing.
  if (first == std::string_view::npos) return {};
  auto last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

// A text that is a number, as a whole number.
std::optional<std::int64_t> wholeFromText(std::string_view text) {
  std::string_view number = trimmed(text);
  if (number.empty()) return std::nullopt;
  std::int64_t whole = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), whole);
  // The whole text must be used up: "12.7" stops at the point, is read again as a real and gives
  // 12, while "12abc" fails both times.
  if (error == std::errc() && end == number.data() + number.size()) return whole;
  double real = 0;
  auto [realEnd, realError] = std::from_chars(number.data(), number.data() + number.size(), real);
  if (realError == std::errc() && realEnd == number.data() + number.size()) return wholePart(real);
  return std::nullopt;
}

}  // namespace

std::string TextArg::asText() const {
  if (auto* text = std::get_if<std::string>(&value_)) return *text;
  if (auto* whole = std::get_if<std::int64_t>(&value_)) return numberText(*whole);
  return numberText(std::get<double>(value_));
}

std::optional<std::int64_t> TextArg::asWhole() const {
  if (auto* whole = std::get_if<std::int64_t>(&value_)) return *whole;
  if (auto* real = std::get_if<double>(&value_)) return wholePart(*real);
  return wholeFromText(std::get<std::string>(value_));
}

}  // namespace client
