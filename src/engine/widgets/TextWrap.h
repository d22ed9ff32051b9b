#pragma once
// Line breaking shared by labels and rich text: breaks at "\n", and where a
// line would pass the width, before the word (ASCII runs) or character (CJK) that does not fit.

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextMetrics.h"

namespace engine {

// Splits UTF-8 `text` into code points (each as its bytes; invalid bytes stand alone).
std::vector<std::string_view> utf8Characters(std::string_view text);
// Number of code points in `text`.
std::size_t utf8Length(std::string_view text);
// Lines of `text` wrapped at `width` (0 = no wrapping, only "\n" breaks).
std::vector<std::string> wrapText(const TextMetrics& metrics, std::string_view text, float fontSize,
                                  float width);
// Takes from `text` the longest head that fits in `room` (at least one character when `forceOne`);
// returns its length in bytes.
std::size_t fittingPrefix(const TextMetrics& metrics, std::string_view text, float fontSize, float room,
                          bool forceOne);

}  // namespace engine
