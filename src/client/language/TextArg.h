#pragma once
// One filler of a text-table placeholder: a text, a whole number or any other
// number. Fillers own their text, so a list of them can be kept safely.

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace client {

class TextArg {
 public:
  TextArg(std::string_view text) : value_(std::string(text)) {}
  TextArg(const char* text) : value_(std::string(text ? text : "")) {}
  TextArg(const std::string& text) : value_(text) {}
  TextArg(std::string&& text) : value_(std::move(text)) {}
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) TextArg(T whole) : value_(wholeOrReal(whole)) {}
  TextArg(double real) : value_(real) {}
  TextArg(float real) : value_(static_cast<double>(real)) {}
  TextArg(bool) = delete;

  // The text for a "%s": texts as they are, numbers in their shortest form.
  std::string asText() const;
  // The whole number for a "%d": whole numbers, the whole part of finite
  // numbers, and texts that read as a number; nothing otherwise.
  std::optional<std::int64_t> asWhole() const;

 private:
  using Value = std::variant<std::string, std::int64_t, double>;
  template <typename T>
  static Value wholeOrReal(T whole) {
    if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
      if (whole > static_cast<T>(std::numeric_limits<std::int64_t>::max())) return static_cast<double>(whole);
    }
    return static_cast<std::int64_t>(whole);
  }
  Value value_;
};

}  // namespace client
