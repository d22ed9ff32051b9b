/*
 * Joins counts and words into level texts; levelText is given the rebirth count, while
 * itemLevelText splits it out of the level.
 */
#include "client/language/RebirthLevelText.h"

#include "client/language/TextTables.h"

namespace client {

namespace {
constexpr int kLevelsPerRebirth = 100;
}

RebirthWords rebirthWords(const TextTables& texts) {
  RebirthWords words;
  // Each word falls back separately, so a table holding one replaces just that one.
  if (auto rebirth = texts.text("other_lang", "otherContent1")) words.rebirth = *rebirth;
  if (auto level = texts.text("other_lang", "otherContent2")) words.level = *level;
  return words;
}

std::string rebirthLevelText(int rebirthCount, int level, const RebirthWords& words) {
  return std::to_string(rebirthCount) + words.rebirth + std::to_string(level) + words.level;
}

std::string levelText(int rebirthCount, int level, const RebirthWords& words) {
  if (rebirthCount > 0) return rebirthLevelText(rebirthCount, level, words);
  return "Lv." + std::to_string(level);
}

std::string itemLevelText(int level, const RebirthWords& words) {
  // Exactly 100 stays "Lv.100"; 200 gives 2 and the rebirth word, and 245 gives 2, that word, 45
  // and the level word.
  if (level <= kLevelsPerRebirth) return "Lv." + std::to_string(level);
  int rebirth = level / kLevelsPerRebirth;
  int rest = level % kLevelsPerRebirth;
  if (rest == 0) return std::to_string(rebirth) + words.rebirth;
  return rebirthLevelText(rebirth, rest, words);
}

}  // namespace client
