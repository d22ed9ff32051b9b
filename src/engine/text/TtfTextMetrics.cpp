/*
 * Measures at a whole pixel size and scales the result back to the requested size, handing over to
 * fallback_ when no font opens or measuring fails.
 */
#include "engine/text/TtfTextMetrics.h"

#include <string>

#include "engine/sdl/SdlLibrary.h"

namespace engine {

float TtfTextMetrics::width(std::string_view utf8, float fontSize) const {
  if (utf8.empty()) return 0;
  int pixels = textPixelSize(fontSize);
  TTF_Font* font = fonts_.font("", pixels);
  int w = 0, h = 0;
  if (font == nullptr || ttf().SizeUTF8(font, std::string(utf8).c_str(), &w, &h) != 0) {
    return fallback_.width(utf8, fontSize);
  }
  // A width of 100 measured at 20 pixels for a fontSize of 20.5 becomes 102.5.
  return static_cast<float>(w) * fontSize / static_cast<float>(pixels);
}

float TtfTextMetrics::lineHeight(float fontSize) const {
  int pixels = textPixelSize(fontSize);
  TTF_Font* font = fonts_.font("", pixels);
  if (font == nullptr) return fallback_.lineHeight(fontSize);
  return static_cast<float>(ttf().FontLineSkip(font)) * fontSize / static_cast<float>(pixels);
}

}  // namespace engine
