#pragma once
// How wide text is: labels and rich text lay themselves out with this.
// The real implementation measures with the TTF font; a fixed one (every
// CJK or other wide character `size` wide, every ASCII character size/2)
// keeps layout tests exact and is used when no font is found.

#include <cmath>
#include <string_view>

namespace engine {

// The whole pixel size text of `fontSize` design points is measured at: the nearest one, 1 to 512.
inline int textPixelSize(float fontSize) {
  if (!(fontSize >= 1)) return 1;
  if (fontSize >= 512) return 512;
  return static_cast<int>(std::lround(fontSize));
}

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
