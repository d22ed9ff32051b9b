/*
 * Builds the role key text and the level texts. Levels come either as one number with the turn in
 * its hundreds or as separate turn and level; the words between the digits come from LevelWords.
 */
#include "client/modules/role/RoleUtils.h"

#include "client/language/TextTables.h"
#include "client/utils/ColorUtils.h"
#include "engine/widgets/Label.h"

namespace client {

LevelWords LevelWords::from(const TextTables& texts) {
  LevelWords words;
  // A missing text leaves the member's default in place.
  if (auto turn = texts.text("other_lang", "otherContent1")) words.turn = std::string(*turn);
  if (auto level = texts.text("other_lang", "otherContent2")) words.level = std::string(*level);
  return words;
}

namespace RoleUtils {

std::string uniqueId(std::int64_t id, std::int64_t serverId, std::int64_t platId) {
  // Ids 7, 12 and 3 give "7_123"; no separator stands between server and platform.
  return std::to_string(id) + "_" + std::to_string(serverId) + std::to_string(platId);
}

std::string formatLevelString(int lv, const LevelWords& words) {
  // Exactly 100 still shows as "Lv.100"; 250 becomes turn 2 with rest 50, and 300 shows the turn
  // alone.
  if (lv <= 100) return "Lv." + std::to_string(lv);
  int turn = lv / 100;
  int rest = lv % 100;
  std::string text = std::to_string(turn) + words.turn;
  if (rest != 0) text += std::to_string(rest) + words.level;
  return text;
}

std::string formatLevelString2(int turn, int lv, const LevelWords& words) {
  // A level of 0 is still written after the turn here, whereas roleLevelText leaves it out.
  if (turn > 0) return std::to_string(turn) + words.turn + std::to_string(lv) + words.level;
  return "Lv." + std::to_string(lv);
}

std::string roleLevelText(int turn, int turnLv, const LevelWords& words) {
  if (turn <= 0) return "Lv." + std::to_string(turnLv);
  std::string text = std::to_string(turn) + words.turn;
  if (turnLv != 0) text += std::to_string(turnLv) + words.level;
  return text;
}

void formatEquipLevel(engine::Label& label, int lv, const LevelWords& words) {
  label.setString(formatLevelString(lv, words));
}

void formatRoleLevel(engine::Label& label, int turn, int turnLv, const LevelWords& words) {
  label.setTextColor(ColorUtils::engineColor(roleLevelColor(turn)));
  label.setString(roleLevelText(turn, turnLv, words));
}

}  // namespace RoleUtils
}  // namespace client
