#pragma once
// How wide text is: labels and rich text lay themselves out with this.
// The real implementation measures with the TTF font; a fixed one (every
// CJK or other wide character `size` wide, every ASCII character size/2)
// keeps layout tests exact and is used when no font is found.

#include <string_view>

namespace engine {

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // Width in design points of `utf8` at `fontSize`.
  virtual float width(std::string_view utf8, float fontSize) const = 0;
  // Height of one line at `fontSize`.
  virtual float lineHeight(float fontSize) const = 0;
};

class FixedTextMetrics final : public TextMetrics {
 public:
  float width(std::string_view utf8, float fontSize) const override;
  float lineHeight(float fontSize) const override { return fontSize * 1.25f; }
};

}  // namespace engine
