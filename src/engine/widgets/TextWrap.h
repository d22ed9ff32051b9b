#pragma once
// Line breaking shared by labels and rich text: breaks at "\n", and where a
// line would pass the width, before the word (ASCII runs) or character (CJK)
// that does not fit. Chinese punctuation keeps its place: a closing mark
// ("，", "。", "）", …) never starts a line and an opening one ("（", "“", …)
// never ends one; the character before the mark goes down with it instead.
// Each call costs time linear in the text it consumes.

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
// Takes from `text` the longest head that fits in `room` (at least one character when `forceOne`);
// returns its length in bytes. Reads no further into `text` than the first character that does not fit.
std::size_t fittingPrefix(const TextMetrics& metrics, std::string_view text, float fontSize, float room,
                          bool forceOne);

}  // namespace engine
