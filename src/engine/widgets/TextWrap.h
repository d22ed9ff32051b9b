#pragma once
// Line breaking shared by labels and rich text: breaks at "\n", and where a
// line would pass the width, at the last place the line may end: never inside
// a Latin word or number with its sign ("+56", "x300"), between a number and
// its unit ("300金"), inside a short bracketed word ("（暴击）"), before
// closing punctuation ("，", "）", …) or after opening punctuation; a line with
// no such place is cut where it is full. Each call costs time linear in the
// text it consumes.

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextMetrics.h"

namespace engine {

// Byte length of the UTF-8 character at the start of `text` (1 for an invalid byte; 0 when empty).
std::size_t utf8CharacterLength(std::string_view text);
// Splits UTF-8 `text` into code points (each as its bytes; invalid bytes stand alone).
std::vector<std::string_view> utf8Characters(std::string_view text);
// Number of code points in `text`.
std::size_t utf8Length(std::string_view text);
// The first `count` characters of `text` and "…" when the text is longer; the text itself otherwise.
std::string utf8Shortened(std::string_view text, std::size_t count);
// True for a mark that may not start a line (closing punctuation) / may not end one (opening punctuation).
bool isLineStartForbidden(std::string_view character);
bool isLineEndForbidden(std::string_view character);
// Lines of `text` wrapped at `width` (0 = no wrapping, only "\n" breaks).
std::vector<std::string> wrapText(const TextMetrics& metrics, std::string_view text, float fontSize,
                                  float width);
// Takes from `text` the longest head that fits in `room` and ends where a line may end; without such a
// head, nothing, or (when `forceOne`) what fits, at least one character. Returns its length in bytes.
// Reads no further into `text` than two characters past what fits.
std::size_t fittingPrefix(const TextMetrics& metrics, std::string_view text, float fontSize, float room,
                          bool forceOne);

}  // namespace engine
