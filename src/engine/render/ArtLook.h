#pragma once
// What a piece of missing art stands for, so that the renderer can draw it in
// the flat theme (engine/render/FlatTheme.h, docs/flat-theme.md) instead of
// an empty box. Widgets fill it in from what they are; a node can say more
// (an item frame's quality colour, an icon's first character).

#include <cstdint>
#include <string>

namespace engine {

enum class ArtRole : uint8_t {
  Guess,           // not known: guessed from the image path and the size
  Plain,           // a picture of no known kind: a quiet tile
  Background,      // a full-screen background: a vertical gradient
  Panel,           // a panel or frame of a screen
  Dialog,          // a dialog's panel
  Button,          // a button at rest
  ButtonPressed,   // a button held down
  ButtonDisabled,  // a button that cannot be pressed
  ButtonSelected,  // the chosen tab of a tab bar (its other tabs are buttons at rest)
  BarTrack,        // the empty part of a bar or slider
  BarFill,         // the filled part
  Knob,            // a slider's ball
  Field,           // a text box
  CheckBox,        // a check box's square
  CheckMark,       // its tick
  ItemFrame,       // an item frame, in its quality colour
  Icon,            // an icon: a tinted tile with the first character of its name
  Dot,             // a round dot of the command's colour (a particle)
  Badge,           // a "new" or "full" mark: a small red disc in its box's top right corner, the rest clear
  Note,            // a speech bubble or note made for dark words: a cream fill, a warm border
  Caption,         // art that carries words (a title plate, a stamp): a plate with the glyph text across it
};

struct ArtLook {
  ArtRole role = ArtRole::Guess;
  uint8_t accentAlpha = 0;  // 0: the theme's colour; otherwise `accent` (a quality colour, an icon's tint)
  uint8_t accentR = 0, accentG = 0, accentB = 0;
  std::string glyph;  // Icon: the name the first character is taken from; Badge, Caption: the words shown
  friend bool operator==(const ArtLook&, const ArtLook&) = default;
};

// A piece of art whose words are `words` (a title plate, a stamp, a "claimed" sign).
inline ArtLook captionLook(std::string words) {
  ArtLook look;
  look.role = ArtRole::Caption;
  look.glyph = std::move(words);
  return look;
}

}  // namespace engine
