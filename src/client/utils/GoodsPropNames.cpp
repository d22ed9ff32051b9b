/*
 * Maps a property code to its display name through two constant tables, one for each range of
 * codes.
 */
#include "client/utils/GoodsPropNames.h"

#include <array>

namespace client {

std::optional<std::string_view> goodsPropName(int code) {
  // Index 0 is a filler, so that codes 1 to 14 index the table directly.
  static constexpr std::array<std::string_view, 15> kBase = {"",       "力量",   "灵力", "敏捷", "体质",
                                                             "生命值", "魔法值", "伤害", "防御", "命中",
                                                             "闪躲",   "暴击",   "坚韧", "物抗", "法抗"};
  static constexpr std::array<std::string_view, 20> kGod = {
      "伤害",         "攻击吸血",       "命中",         "无视防御",     "魔法抗性",
      "装备掉落概率", "魔法值",         "怪物金币掉落", "暴击",         "暴击伤害加成",
      "物理抗性",     "每回合生命恢复", "防御",         "暴击伤害减免", "生命值",
      "物抗穿透等级", "坚韧",           "魔抗穿透等级", "闪避",         "击败怪物经验获得"};
  if (code >= 1 && code <= 14) return kBase[static_cast<std::size_t>(code)];
  // The table starts at code 20: 20 reads index 0 and 39 reads index 19, the last.
  if (code >= 20 && code <= 39) return kGod[static_cast<std::size_t>(code - 20)];
  return std::nullopt;
}

}  // namespace client
