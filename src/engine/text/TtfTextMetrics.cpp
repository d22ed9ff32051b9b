#include "engine/text/TtfTextMetrics.h"

#include <cmath>
#include <string>

#include "engine/sdl/SdlLibrary.h"

namespace engine {
namespace {

int pixelSizeFor(float fontSize) { return std::max(1, static_cast<int>(std::lround(fontSize))); }

}  // namespace

float TtfTextMetrics::width(std::string_view utf8, float fontSize) const {
  if (utf8.empty()) return 0;
  int pixels = pixelSizeFor(fontSize);
  TTF_Font* font = fonts_.font("", pixels);
  int w = 0, h = 0;
  if (font == nullptr || ttf().SizeUTF8(font, std::string(utf8).c_str(), &w, &h) != 0) {
    return fallback_.width(utf8, fontSize);
  }
  return static_cast<float>(w) * fontSize / static_cast<float>(pixels);
}

float TtfTextMetrics::lineHeight(float fontSize) const {
  int pixels = pixelSizeFor(fontSize);
  TTF_Font* font = fonts_.font("", pixels);
  if (font == nullptr) return fallback_.lineHeight(fontSize);
  return static_cast<float>(ttf().FontLineSkip(font)) * fontSize / static_cast<float>(pixels);
}

std::unique_ptr<TextMetrics> makeTextMetrics(TtfFontCache& fonts) {
  if (fonts.systemFontLoads()) return std::make_unique<TtfTextMetrics>(fonts);
  console::print("text: no font loads; measuring text with fixed widths");
  return std::make_unique<FixedTextMetrics>();
}

}  // namespace engine
