/*
 * Holds the palette twice, as hex text for markup and as RGB bytes for widgets, and looks both up
 * by the same index. Each lookup sends an index outside 1 to 12 to entry 1, white, so a bad colour
 * number from data never reads past the arrays.
 */
#include "client/utils/ColorUtils.h"

namespace client {

const std::array<const char*, 13> ColorUtils::Color = {"ffffff", "ffffff", "00ff00", "00A0E9", "c204c9",
                                                       "fc8a04", "ff0000", "000000", "a5a5a5", "ff00ff",
                                                       "fdba00", "020a10", "ffff00"};

// Must match the hex table entry for entry: index 3 is 00A0E9 there and 0, 160, 233 here. A change
// to one needs the same change in the other.
const std::array<Color3B, 13> ColorUtils::c3bColor = {{{255, 255, 255},
                                                       {255, 255, 255},
                                                       {0, 255, 0},
                                                       {0, 160, 233},
                                                       {194, 4, 201},
                                                       {252, 138, 4},
                                                       {255, 0, 0},
                                                       {0, 0, 0},
                                                       {165, 165, 165},
                                                       {255, 0, 255},
                                                       {253, 186, 0},
                                                       {2, 10, 16},
                                                       {255, 255, 0}}};

// Index 2, text "Hi" and size 20 give "[fontColor=00ff00 fontSize=20]Hi[/fontColor]"; without a
// size that attribute is left out.
std::string ColorUtils::formatRichText(int index, std::string_view text, std::optional<int> fontSize) {
  std::string segment = "[fontColor=";
  segment += Color[hasEntry(index) ? index : 1];
  if (fontSize) segment += " fontSize=" + std::to_string(*fontSize);
  segment += "]";
  segment += text;
  segment += "[/fontColor]";
  return segment;
}

Color3B ColorUtils::rgb(int index) { return c3bColor[hasEntry(index) ? index : 1]; }

Color4B ColorUtils::getc4bColor(int index, uint8_t alpha) {
  Color3B c = rgb(index);
  return Color4B{c.r, c.g, c.b, alpha};
}

}  // namespace client
