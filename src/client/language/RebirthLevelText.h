#pragma once
// Level texts. A role or battle soul reborn at least once shows its rebirth
// count, "转", its level within the rebirth and "级" (3转45级) where others show
// "Lv." and the level. Item levels above 100 carry the rebirth in their hundreds.

#include <string>
#include <string_view>

namespace client {

class TextTables;

// The two words of the rebirth level (other_lang's otherContent1 and otherContent2).
struct RebirthWords {
  std::string rebirth = "转";
  std::string level = "级";
};

// The words as the loaded other_lang gives them; the built-in words where it has none.
RebirthWords rebirthWords(const TextTables& texts);

// "3转45级": the count, the rebirth word, the level and the level word.
std::string rebirthLevelText(int rebirthCount, int level, const RebirthWords& words);
// The rebirth form when rebirthCount > 0, else "Lv." and the level.
std::string levelText(int rebirthCount, int level, const RebirthWords& words);
// An item level: "Lv." and the level up to 100; above, floor(level / 100), "转",
// level mod 100 and "级", or the count and "转" alone when level mod 100 is 0.
std::string itemLevelText(int level, const RebirthWords& words);

}  // namespace client
