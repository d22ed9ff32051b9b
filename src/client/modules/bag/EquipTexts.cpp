/*
 * Turns an item's data into finished text lines, each paired with a colour index, so that a panel
 * only has to place them. The functions keep no state: they read the text tables and the role in
 * play on each call. A missing text becomes an empty string instead of an error.
 */
#include "client/modules/bag/EquipTexts.h"

#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/modules/role/RoleUtils.h"

namespace client::EquipTexts {
namespace {

constexpr int kWhite = 1;
constexpr int kRed = 6;
constexpr int kGrey = 8;
constexpr int kMagenta = 9;

std::string text(ClientContext& ctx, std::string_view table, std::string_view key) {
  return std::string(textsOf(ctx).text(table, key).value_or(""));
}

int roleJob(ClientContext& ctx) {
  const RoleVo* role = roleInPlay(ctx);
  return role ? role->job : 0;
}

}  // namespace

EquipTextLine title(ClientContext& ctx, const GoodsVo& item, const config::Goods& row) {
  std::string line =
      fillText(text(ctx, "goodsInfo_lang", "content1"),
               RoleUtils::formatLevelString(row.lv, LevelWords::from(textsOf(ctx))), row.goods_name);
  // The suffix appears from the first upgrade on: level 3 appends " +3", level 0 nothing.
  if (item.upgrade_level > 0) line += " +" + std::to_string(item.upgrade_level);
  // Text colours are one above the row's colour value, so a row colour of 3 gives index 4.
  return {line, row.color + 1};
}

std::optional<EquipTextLine> career(ClientContext& ctx, const config::Goods& row, std::optional<int> petJob) {
  // Career 0 fits any job and gets no line. Returning here also keeps it from matching roleJob,
  // which is 0 when no role is in play.
  if (row.career == 0) return std::nullopt;
  std::string job(textsOf(ctx).entry("other_lang", "jobType", row.career).value_or(""));
  bool fits = row.career == roleJob(ctx) || (petJob && row.career == *petJob);
  return EquipTextLine{fillText(text(ctx, "goodsInfo_lang", "content3"), job), fits ? kWhite : kRed};
}

EquipTextLine score(ClientContext& ctx, const GoodsVo& item) {
  return {fillText(text(ctx, "goodsInfo_lang", "content4"), item.fight_num), kMagenta};
}

// Gives the name, " +" and the value without a unit; callers append "%" where the value is a
// percentage. An unknown type leaves the name empty.
std::string prop(int type, double value) {
  return std::string(GoodsUtils::GoodsPropArr(type).value_or("")) + " +" + fillText("%s", value);
}

EquipTextLine godLight(ClientContext& ctx, const GoodsProp& entry) {
  bool active = entry.a == 1;
  // The state texts are numbered from 1 while entry.a starts at 0: a = 0 reads entry 1, and a = 1,
  // the active state, reads entry 2.
  std::string state(textsOf(ctx).entry("goodsTips_lang", "content5", entry.a + 1).value_or(""));
  std::string line =
      prop(entry.type, entry.value) + "%" + fillText(text(ctx, "goodsTips_lang", "content4"), entry.b, state);
  return {line, active ? kRed : kGrey};
}

// A positive value is itself the colour index; 0 or less falls back to white.
int washColor(int a) { return a > 0 ? a : kWhite; }

}  // namespace client::EquipTexts
