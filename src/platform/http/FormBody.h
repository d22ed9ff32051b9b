#pragma once
// Builds application/x-www-form-urlencoded text: fields in the order added,
// names and values percent-encoded.

#include <string>
#include <string_view>

namespace platform {

class FormBody {
 public:
  FormBody& add(std::string_view name, std::string_view value);
  FormBody& add(std::string_view name, long long value);
  const std::string& text() const { return text_; }

  // Percent-encodes every byte except A-Z a-z 0-9 - . _ ~ (a blank becomes %20).
  static std::string encode(std::string_view value);

 private:
  std::string text_;
};

}  // namespace platform
