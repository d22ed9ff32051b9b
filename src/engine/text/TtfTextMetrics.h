#pragma once
// Text widths measured with the TTF font (the system font unless a label
// names its own). Sizes are design points, measured at the nearest whole
// pixel size and scaled to the exact size.

#include <memory>

#include "engine/text/TextMetrics.h"
#include "engine/text/TtfFontCache.h"

namespace engine {

class TtfTextMetrics final : public TextMetrics {
 public:
  explicit TtfTextMetrics(TtfFontCache& fonts) : fonts_(fonts) {}
  float width(std::string_view utf8, float fontSize) const override;
  float lineHeight(float fontSize) const override;

 private:
  TtfFontCache& fonts_;
  FixedTextMetrics fallback_;
};

// TTF metrics when the system font opens, else the fixed widths (the reason is logged once by the cache).
std::unique_ptr<TextMetrics> makeTextMetrics(TtfFontCache& fonts);

}  // namespace engine
