#pragma once
// The client's rich-text markup: "[fontColor=rrggbb fontSize=n]text[/fontColor]" and
// "[image=path][/image]" segments back to back; a backslash before "[", "]" or another
// backslash makes that character plain text. Parsing is total: any text, however
// malformed, gives a finite list of segments without reading outside the text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/utils/Colors.h"

namespace client {

// One parsed segment; each part may be absent.
struct RichSegment {
  std::optional<std::string> text;
  std::optional<Color3B> color;
  std::optional<int> fontSize;
  std::optional<std::string> image;
};

// What a label draws for one segment.
struct RichElement {
  enum class Kind { Text, Image, Nothing };
  Kind kind = Kind::Nothing;
  std::string text;  // Text: the words; Image: the image path
  Color3B color;     // Text: its colour; Image: white
  int fontSize = 0;  // Text only
  uint8_t opacity = 255;
};

struct RichDefaults {
  Color3B color{255, 255, 255};
  int fontSize = 24;
};

// Largest font size a segment may ask for; larger sizes are drawn at this size.
inline constexpr int kRichTextMaxFontSize = 200;

// Segments of `text`. Components of bad colour digits take `defaultColor`'s.
// Text before a segment or between two segments, and opening tags inside a segment's
// text, are skipped; a segment without its closing tag runs to the end of the text.
std::vector<RichSegment> parseRichText(std::string_view text, Color3B defaultColor);

// The colour a "fontColor" value gives: its last six characters as three hexadecimal
// pairs, read from the end; a bad or missing pair takes that component of `fallback`.
Color3B richTextColor(std::string_view value, Color3B fallback);

// The element a segment shows: coloured text; else a safe image; else a lone blank in the
// defaults; else nothing.
RichElement richElementFor(const RichSegment& segment, const RichDefaults& defaults);

// True for a path relative to the resource folders that cannot leave them: not empty, not
// absolute, no "..", no backslash, colon or control byte.
bool isSafeResourcePath(std::string_view path);

// Text from players or the server (names, chat lines, notices) made safe to embed inside a
// segment: every "[", "]" and "\" gets a backslash in front, so the text can never open or close
// a tag and shows exactly as written.
std::string escapeMarkup(std::string_view playerText);

}  // namespace client
