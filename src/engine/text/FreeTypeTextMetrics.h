#pragma once
// Text widths and line heights measured with FreeType and HarfBuzz straight
// from the font file, without the window library: the same whole-pixel
// figures SDL_ttf gives for the same file and pixel size (the same glyph load
// flags, shaping and rounding), so windowed, offscreen and headless runs lay
// text out alike. Sizes are design points, measured at the nearest whole
// pixel size and scaled to the exact size. One face is opened per pixel size
// when first asked for, from one read-only mapping of the file. Measuring
// caches a fixed number of glyph boxes per size and nothing else that grows.
// One thread at a time.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/TextMetrics.h"

namespace engine {

class FreeTypeTextMetrics final : public TextMetrics {
 public:
  // The measurer for the font file at `fontPath` (its first face); nullptr when it does not open as a font.
  static std::unique_ptr<FreeTypeTextMetrics> open(const std::string& fontPath);
  ~FreeTypeTextMetrics() override;
  FreeTypeTextMetrics(const FreeTypeTextMetrics&) = delete;
  FreeTypeTextMetrics& operator=(const FreeTypeTextMetrics&) = delete;

  float width(std::string_view utf8, float fontSize) const override;
  float lineHeight(float fontSize) const override;

  // Width in whole pixels of `utf8` (up to a first NUL) at `pixelSize`; nothing when the face or a glyph does
  // not load.
  std::optional<int> pixelWidth(std::string_view utf8, int pixelSize) const;
  // Distance between two lines' baselines in whole pixels at `pixelSize`; nothing when the face does not
  // load.
  std::optional<int> pixelLineSkip(int pixelSize) const;

 private:
  struct Font;
  explicit FreeTypeTextMetrics(std::unique_ptr<Font> font);

  std::unique_ptr<Font> font_;
  FixedTextMetrics fallback_;
};

// The FreeType measurer when `fontPath` opens, else the fixed widths (saying so once).
std::unique_ptr<TextMetrics> makeTextMetrics(const std::string& fontPath);

}  // namespace engine
