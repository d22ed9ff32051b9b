/*
 * Builds the markup strings for arena labels; arenaSegment escapes the text before the markup is
 * put around it, so the order must stay.
 */
#include "client/modules/arena/ArenaText.h"

#include <algorithm>

#include "client/utils/ColorUtils.h"
#include "client/utils/RichTextMarkup.h"

namespace client {

std::string arenaSegment(int colour, std::string_view text, std::optional<int> fontSize) {
  return ColorUtils::formatRichText(colour, escapeMarkup(text), fontSize);
}

std::string levelText(int turn, int level) {
  if (turn > 0) return std::to_string(turn) + "转" + std::to_string(level) + "级";
  return "Lv." + std::to_string(level);
}

std::string levelSegment(int turn, int level, std::optional<int> fontSize) {
  // Turn 3 gives colour 4; from turn 11 on it stays 12.
  return arenaSegment(turn > 0 ? std::min(turn + 1, 12) : 1, levelText(turn, level), fontSize);
}

}  // namespace client
