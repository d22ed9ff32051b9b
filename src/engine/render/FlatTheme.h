#pragma once
// The flat theme: how missing art is drawn. Each piece is drawn as what it
// stands for (its ArtRole): opaque panels and dialog frames with a border and
// rounded corners, buttons with visible pressed and disabled states, bars as
// a track and a fill, item frames in their quality colour, icons as a tinted
// tile with the first character of their name, full-screen backgrounds as a
// quiet gradient. Every colour and size of the theme is in FlatTheme.cpp;
// docs/flat-theme.md describes it.

#include <functional>
#include <string_view>

#include "engine/render/DrawList.h"

namespace engine {

class SdlCanvas;

// The role of a piece whose widget did not know it, from its image path and its size on the screen.
ArtRole guessArtRole(std::string_view image, float screenWidth, float screenHeight);

struct FlatThemeOptions {
  bool crosses = false;  // debugging: also draw the old outlined cross over every piece
};

// True when `command` of `list` drawn in the theme shows its icon's character (drawn as text through
// drawFlat's `drawText`); otherwise every pixel it draws is of its own flat colours.
bool flatShowsGlyph(const DrawList& list, const DrawCommand& command);

// True when `command` of `list` drawn in the theme paints every pixel of its box opaque (a
// square-cornered fill without a border, at full alpha).
bool flatFillsItsBox(const DrawList& list, const DrawCommand& command);

// Draws `command` of `list` (a Placeholder, or an Image whose file did not load) in the theme; the icon's
// character goes through `drawText` as a Text command and its details.
void drawFlat(SdlCanvas& canvas, const DrawList& list, const DrawCommand& command,
              const FlatThemeOptions& options,
              const std::function<void(const DrawCommand&, const DrawDetails&)>& drawText);

}  // namespace engine
