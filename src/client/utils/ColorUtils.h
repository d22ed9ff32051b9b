#pragma once
// The client's palette of 12 colours (indexes 1 to 12) and the markup segments built from it.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "client/utils/Colors.h"
#include "engine/scene/Geometry.h"

namespace client {

struct ColorUtils {
  static constexpr int kFirst = 1;
  static constexpr int kLast = 12;

  // Palette entries as six hexadecimal digits, index 1 to 12 (entry 0 unused, white).
  static const std::array<const char*, 13> Color;
  // The same entries as RGB colours.
  static const std::array<Color3B, 13> c3bColor;

  // True for the indexes 1 to 12.
  static bool hasEntry(int index) { return index >= kFirst && index <= kLast; }
  // "[fontColor=<hex>( fontSize=<size>)]<text>[/fontColor]"; an index without an entry
  // writes white.
  static std::string formatRichText(int index, std::string_view text, std::optional<int> fontSize = {});
  // The entry as RGBA; an index without an entry gives white.
  static Color4B getc4bColor(int index, uint8_t alpha = 255);
  // The entry as RGB; an index without an entry gives white.
  static Color3B rgb(int index);
  // The entry as the engine's colour (labels, tints); an index without an entry gives white.
  static engine::Color3 engineColor(int index) {
    Color3B c = rgb(index);
    return engine::Color3{c.r, c.g, c.b};
  }
};

}  // namespace client
