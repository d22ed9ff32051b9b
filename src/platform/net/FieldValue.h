#pragma once
// One field of a game message as code sees it: an integer (any of the six
// integer letters) or a text. Built implicitly from integers and texts, so a
// call reads writeFmt("hIs", {3, 4000000000u, "名字"}).

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class FieldValue {
 public:
  FieldValue() = default;
  template <std::integral T>
  FieldValue(T number) : value_(static_cast<std::int64_t>(number)) {}  // NOLINT: implicit by design
  FieldValue(std::string text) : value_(std::move(text)) {}            // NOLINT
  FieldValue(std::string_view text) : value_(std::string(text)) {}     // NOLINT
  FieldValue(const char* text) : value_(std::string(text)) {}          // NOLINT

  bool isText() const { return std::holds_alternative<std::string>(value_); }
  // The integer; 0 for a text.
  std::int64_t asInt() const {
    const auto* number = std::get_if<std::int64_t>(&value_);
    return number != nullptr ? *number : 0;
  }
  // The text; empty for an integer.
  const std::string& asText() const {
    static const std::string kEmpty;  // immutable, shared by every integer field
    const auto* text = std::get_if<std::string>(&value_);
    return text != nullptr ? *text : kEmpty;
  }
  // Printed form for console lines: the number, or the text as it stands.
  std::string toString() const { return isText() ? asText() : std::to_string(asInt()); }

  friend bool operator==(const FieldValue&, const FieldValue&) = default;

 private:
  std::variant<std::int64_t, std::string> value_;
};

using Fields = std::vector<FieldValue>;

}  // namespace platform
