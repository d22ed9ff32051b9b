/*
 * Turns a role's numbers into markup strings, one per line of the sheet. detailLines sets the
 * order: header, base attributes by job, combat block, god-equipment bonuses. The small helpers
 * wrap each piece in its colour and size, and appendCombatLines takes plain figures instead of a
 * role, so other sheets can use it. Nothing here keeps state, and names are put into the markup as
 * they come, so the caller must escape them first.
 */
#include "client/modules/figure/DetailLines.h"

#include <cmath>
#include <cstdio>

#include "client/utils/ColorUtils.h"
#include "client/utils/GoodsPropNames.h"

namespace client {
namespace {

constexpr int kCaption = 4;
constexpr int kNumber = 2;
constexpr int kNote = 22;

std::string seg(int color, const std::string& text, std::optional<int> size = {}) {
  return ColorUtils::formatRichText(color, text, size);
}

std::string title(const std::string& text) { return seg(1, text, 28); }

// Rounds toward negative infinity, where a plain cast would round toward zero.
int floorOf(double value) { return static_cast<int>(std::floor(value)); }

struct Effect {
  const char* name;
  long long value;
};

// "caption value［effect +n effect +n］"
std::string baseLine(const char* caption, long long value, std::initializer_list<Effect> effects) {
  std::string line = seg(kCaption, caption) + seg(kNumber, std::to_string(value));
  std::string bracket = "［";
  bool first = true;
  for (const Effect& effect : effects) {
    bracket += (first ? "" : " ") + std::string(effect.name) + "+" + std::to_string(effect.value);
    first = false;
  }
  bracket += "］";
  return line + seg(kCaption, bracket, kNote);
}

std::string plain(const char* caption, long long value) {
  return seg(kCaption, caption) + seg(kNumber, std::to_string(value));
}

// The job decides which attribute also carries defence and damage: strength for 1, agility for 2,
// int_ for 3. Scaled effects are rounded down: with str 13, job 1 shows 命中+18 (18.2) and 防御+6
// (6.5). Another job adds no lines here, and the rest of the sheet still follows.
void baseAttributes(const RoleVo& r, std::vector<std::string>& lines) {
  switch (r.job) {
    case 1:
      lines.push_back(baseLine("力量：", r.str,
                               {{"物抗", r.str},
                                {"命中", floorOf(r.str * 1.4)},
                                {"防御", floorOf(r.str * 0.5)},
                                {"伤害", r.att}}));
      lines.push_back(baseLine("敏捷：", r.agi, {{"暴击", floorOf(r.agi * 0.5)}, {"闪避", r.agi}}));
      lines.push_back(baseLine("灵力：", r.int_, {{"法抗", r.int_}, {"魔法值", r.int_}}));
      break;
    case 2:
      lines.push_back(baseLine("力量：", r.str, {{"物抗", r.str}, {"命中", r.str}}));
      lines.push_back(baseLine("敏捷：", r.agi,
                               {{"暴击", floorOf(r.agi * 0.5)},
                                {"闪避", floorOf(r.agi * 0.7)},
                                {"防御", floorOf(r.agi * 0.5)},
                                {"伤害", r.agi}}));
      lines.push_back(baseLine("灵力：", r.int_, {{"法抗", r.int_}, {"魔法值", r.int_}}));
      break;
    case 3:
      lines.push_back(baseLine("力量：", r.str, {{"物抗", r.str}, {"命中", r.str}}));
      lines.push_back(baseLine("敏捷：", r.agi, {{"暴击", floorOf(r.agi * 0.5)}, {"闪避", r.agi}}));
      lines.push_back(baseLine(
          "灵力：", r.int_,
          {{"法抗", r.int_}, {"魔法值", r.int_}, {"防御", floorOf(r.int_ * 0.5)}, {"伤害", r.int_}}));
      break;
    default:
      break;
  }
}

// The caller's `what` must bring the closing bracket, since the one opened here is not closed in
// this function.
std::string shareLine(const char* caption, long long value, int share, const char* what) {
  return plain(caption, value) + seg(kCaption, "［减少", kNote) +
         seg(kNumber, std::to_string(share) + "%", kNote) + seg(kCaption, what, kNote);
}

}  // namespace

int resistanceShare(std::int64_t resistance, std::int64_t level) {
  double denominator = static_cast<double>(resistance) + 10.0 * static_cast<double>(level);
  // Guards the division, for instance when resistance and level are both 0.
  if (denominator <= 0) return 0;
  // Resistance 500 at level 50 gives 500 / 1000 * 0.5 * 100 = 25. With a positive level the share
  // stays below 50, however high the resistance.
  return floorOf(static_cast<double>(resistance) / denominator * 0.5 * 100);
}

std::string shortPercent(double percent) {
  char text[32];
  // %g drops trailing zeros, and 14 digits hide binary rounding, so 0.1 + 0.2 prints as "0.3". The
  // longest result has 21 characters, which fits the buffer.
  std::snprintf(text, sizeof text, "%.14g", percent);
  return text;
}

void appendCombatLines(const CombatFigures& r, std::vector<std::string>& lines) {
  lines.push_back(title("战斗属性") + seg(12, "［对" + std::to_string(r.level) + "级敌人的效果］"));
  lines.push_back(plain("伤害：", r.att));
  lines.push_back(plain("防御：", r.def) + seg(kCaption, "［减少", kNote) +
                  seg(kCaption, "部分受到的伤害］", kNote));
  lines.push_back(shareLine("物理抗性：", r.a_def, resistanceShare(r.a_def, r.level), "受到的物理伤害］"));
  lines.push_back(shareLine("魔法抗性：", r.m_def, resistanceShare(r.m_def, r.level), "受到的魔法伤害］"));
  lines.push_back(plain("暴击：", r.crit) + seg(kCaption, "［普通攻击") + seg(kCaption, "及伤害性技能") +
                  seg(kCaption, "有概率造成") + seg(kNumber, "180%") +
                  seg(kCaption, "暴击伤害，数值越大，造成暴击的概率越高］"));
  lines.push_back(plain("命中：", r.hit) + seg(kCaption, "［提升攻击命中率］", kNote));
  lines.push_back(plain("闪避：", r.dot) + seg(kCaption, "［提升被普通攻击躲闪率］", kNote));
  lines.push_back(plain("坚韧：", r.ten) + seg(kCaption, "［降低被暴击概率］", kNote));
}

std::vector<std::string> detailLines(const RoleVo& r, const std::string& jobName, const LevelWords& words) {
  std::vector<std::string> lines;
  std::string who = " " + r.name + "［" + jobName + "］";
  // A role with turns shows its turn and turn level, in a colour that moves with the turn (turn 2
  // uses colour 3); otherwise the plain level is shown.
  if (r.turn > 0) {
    lines.push_back(
        seg(r.turn + 1, std::to_string(r.turn) + words.turn + std::to_string(r.turn_lv) + words.level + who));
  } else {
    lines.push_back(seg(3, "Lv." + std::to_string(r.level) + who));
  }
  lines.push_back(seg(5, "战力：" + std::to_string(r.fight_num)));
  lines.push_back(seg(4, "属性：总属性值（效果）"));
  lines.push_back(" ");
  lines.push_back(title("基础属性"));
  baseAttributes(r, lines);
  lines.push_back(baseLine("体质：", r.sta, {{"HP", r.sta}, {"韧性", r.sta}}));
  lines.push_back(plain("生命值：", r.hp_max));
  lines.push_back(plain("魔法值：", r.mp_max));
  lines.push_back(" ");
  // The figures are filled by position, so this order must match the fields of CombatFigures.
  appendCombatLines({r.level, r.att, r.def, r.a_def, r.m_def, r.crit, r.hit, r.dot, r.ten}, lines);
  lines.push_back(" ");
  lines.push_back(title("神器属性"));
  for (const auto& [type, percent] : r.god_prop) {
    // A bonus type without a known name still gets its line, under "--".
    std::string name(goodsPropName(type).value_or("--"));
    lines.push_back(seg(6, name + " +" + shortPercent(percent) + "%", kNote));
  }
  return lines;
}

}  // namespace client
