#pragma once
// Text widths measured through SDL_ttf with the system font of a font cache.
// Sizes are design points, measured at the nearest whole pixel size and
// scaled to the exact size. The client measures with FreeTypeTextMetrics;
// this one is what that is checked and timed against.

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

}  // namespace engine
