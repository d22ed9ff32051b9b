/*
 * Turns one pet record into the markup lines of its sheet. petDetailLines reads the base
 * properties, the natural properties and the ratios, lets jobLines add the strength, agility and
 * spirit lines, adds constitution, life and mana itself, and passes the same vector on to
 * appendCombatLines. Lines are appended in display order, so moving a call moves its text on the
 * sheet. No state is kept between calls.
 */
#include "client/modules/pet/PetDetailLines.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "client/modules/figure/DetailLines.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/RichTextMarkup.h"

namespace client {
namespace {

constexpr int kCaption = 4;
constexpr int kNumber = 2;
constexpr int kNote = 22;
constexpr int kMostColor = 12;

std::string seg(int color, const std::string& text, std::optional<int> size = {}) {
  return ColorUtils::formatRichText(color, text, size);
}

struct Bonus {
  const char* name;
  long long value;
};

// "caption value［name+n name+n］", the value at `valueSize`.
std::string jobLine(const char* caption, long long value, std::optional<int> valueSize,
                    std::initializer_list<Bonus> bonuses) {
  // For strength 101 with bonuses 51 and 61 this builds "力量：101［物抗+51 命中+61］"; the first flag
  // keeps a space from following the opening bracket.
  std::string line =
      seg(kCaption, caption) + seg(kNumber, std::to_string(value), valueSize) + seg(kCaption, "［", kNote);
  bool first = true;
  for (const Bonus& bonus : bonuses) {
    line += seg(kCaption, std::string(first ? "" : " ") + bonus.name, kNote) +
            seg(kNumber, "+" + std::to_string(bonus.value), kNote);
    first = false;
  }
  return line + seg(kCaption, "］", kNote);
}

std::string plain(const char* caption, long long value) {
  return seg(kCaption, caption) + seg(kNumber, std::to_string(value));
}

struct Values {
  double str, int_, agi, sta;
  long long att;
  double r6, r8, r9, r10, r11, r13, r14;
};

// The job decides which property carries the defence and damage bonuses: strength for 1, agility
// for 2, spirit for 3. Damage is the pet's own attack figure, shown as it is, while the other
// bonuses are half the property times a ratio and, for some, a job factor.
void jobLines(int job, const Values& v, std::vector<std::string>& lines) {
  const long long s = static_cast<long long>(v.str), a = static_cast<long long>(v.agi),
                  i = static_cast<long long>(v.int_);
  // The halves are taken in floating point, so an odd property loses nothing before rounding:
  // strength 101 at ratio 1 gives 50.5, shown as 51.
  const Bonus strResist{"物抗", sortMath(v.str / 2 * v.r13)};
  const Bonus crit{"暴击", sortMath(v.agi / 2 * 0.5 * v.r11)};
  const Bonus magicResist{"法抗", sortMath(v.int_ / 2 * v.r14)};
  const Bonus mana{"魔法值", sortMath(v.int_ / 2 * v.r6)};
  switch (job) {
    case 1:
      lines.push_back(jobLine("力量：", s, kNote,
                              {strResist,
                               {"命中", sortMath(v.str / 2 * 1.4 * v.r9)},
                               {"防御", sortMath(v.str / 2 * 0.5 * v.r8)},
                               {"伤害", v.att}}));
      lines.push_back(jobLine("敏捷：", a, {}, {crit, {"闪避", sortMath(v.agi / 2 * v.r10)}}));
      lines.push_back(jobLine("灵力：", i, {}, {magicResist, mana}));
      break;
    case 2:
      lines.push_back(jobLine("力量：", s, kNote, {strResist, {"命中", sortMath(v.str / 2 * v.r9)}}));
      lines.push_back(jobLine("敏捷：", a, {},
                              {crit,
                               {"闪避", sortMath(v.agi / 2 * 0.7 * v.r10)},
                               {"防御", sortMath(v.agi / 2 * 0.5 * v.r8)},
                               {"伤害", v.att}}));
      lines.push_back(jobLine("灵力：", i, {}, {magicResist, mana}));
      break;
    case 3:
      lines.push_back(jobLine("力量：", s, kNote, {strResist, {"命中", sortMath(v.str / 2 * v.r9)}}));
      lines.push_back(jobLine("敏捷：", a, {}, {crit, {"闪避", sortMath(v.agi / 2 * v.r10)}}));
      lines.push_back(
          jobLine("灵力：", i, {},
                  {magicResist, mana, {"防御", sortMath(v.int_ / 2 * 0.5 * v.r8)}, {"伤害", v.att}}));
      break;
    // An unknown job adds no lines here; the rest of the sheet is still built.
    default:
      break;
  }
}

}  // namespace

// The ceiling must come before the cast, which alone would drop the fraction: 60.6 becomes 61, not
// 60.
long long sortMath(double x) { return static_cast<long long>(std::ceil(x)); }

std::vector<std::string> petDetailLines(const PetVo& pet, const LevelWords& words) {
  auto base = [&](int index) { return pet.prop(PetUtils::BASE_PROP, index); };
  auto natural = [&](int index) { return pet.prop(PetUtils::NATURAL_PROP, index); };
  const double sta = base(4);
  std::vector<std::string> lines;
  // The title colour follows the turn, from 1 at turn 0 up to a cap of 12 from turn 11 on. The
  // name is escaped so that markup characters in it show as text.
  lines.push_back(seg(std::min(pet.pet_turn + 1, kMostColor),
                      RoleUtils::formatLevelString2(pet.pet_turn, pet.pet_turn_lv, words) + " " +
                          escapeMarkup(pet.pet_name)));
  lines.push_back(seg(5, "战力：" + std::to_string(pet.fight_num)));
  lines.push_back(seg(kCaption, "属性：总属性值（效果）"));
  lines.push_back(" ");
  lines.push_back(seg(1, "基础属性", 28));
  // The values are matched to the fields of Values by position: base property 2 is spirit and 3 is
  // agility, though the sheet prints agility first.
  jobLines(pet.pet_job,
           {static_cast<double>(base(1)), static_cast<double>(base(2)), static_cast<double>(base(3)), sta,
            natural(7), pet.ratio(6), pet.ratio(8), pet.ratio(9), pet.ratio(10), pet.ratio(11), pet.ratio(13),
            pet.ratio(14)},
           lines);
  lines.push_back(
      jobLine("体质：", static_cast<long long>(sta), {},
              {{"HP", sortMath(10 * sta / 2 * pet.ratio(5))}, {"韧性", sortMath(sta / 2 * pet.ratio(12))}}));
  lines.push_back(plain("生命值：", natural(5)));
  lines.push_back(plain("魔法值：", natural(6)));
  lines.push_back(" ");
  appendCombatLines({pet.pet_lv, natural(7), natural(8), natural(13), natural(14), natural(11), natural(9),
                     natural(10), natural(12)},
                    lines);
  return lines;
}

}  // namespace client
