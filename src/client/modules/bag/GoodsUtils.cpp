
/*
 * Answers questions about items: names and weights from fixed tables, facts from the catalogue,
 * sort orders, and whether the bag holds something stronger than what is worn. Lookups go from
 * type id to catalogue row and fall back to zero, empty or null when there is none. The
 * better-equipment checks take candidates from the bag controller, skip those in the change lists
 * and compare fight_num with the worn piece, for the role or for the fighting pet. They also raise
 * shared signs in the bag controller, which nothing here lowers.
 */
#include "client/modules/bag/GoodsUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "client/config/Config.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/GoodsPropNames.h"

namespace client {
namespace {

// How far above the role an item may be and still count as an upgrade: at level 40, an item of 60
// passes and one of 61 does not.
constexpr int kLevelAllowance = 20;

struct GodKey {
  std::string_view key;
  int code;
  std::string_view name;
};
// Searched by key, from the top. Some keys share a code and name, such as hp and hp_lim with 34,
// so a code does not lead back to a single key. These codes are separate from those of
// PropertyKeyName, where att is 7 and not 20.
constexpr GodKey kGodKeys[] = {
    {"att", 20, "伤害"},
    {"att_xixue", 21, "攻击吸血"},
    {"hit", 22, "命中"},
    {"nodef_ratio", 23, "无视防御"},
    {"def_m", 24, "魔法抗性"},
    {"eqdrop_ratio", 25, "装备掉落概率"},
    {"mp", 26, "魔法值"},
    {"mp_lim", 26, "魔法值"},
    {"coindrop_ratio", 27, "怪物金币掉落"},
    {"crit", 28, "暴击"},
    {"crit_hurt_add", 29, "暴击伤害加成"},
    {"def_p", 30, "物理抗性"},
    {"round_hp", 31, "每回合生命恢复"},
    {"def", 32, "防御"},
    {"crit_hurt_del", 33, "暴击伤害减免"},
    {"hp", 34, "生命值"},
    {"hp_lim", 34, "生命值"},
    {"pdef_lv", 35, "物抗穿透等级"},
    {"ten", 36, "坚韧"},
    {"mdef_lv", 37, "魔抗穿透等级"},
    {"dodge", 38, "闪避"},
    {"mon_exp_ratio", 39, "击败怪物经验获得"},
};

}  // namespace

std::string_view GoodsUtils::GoodsPropTypeName(int kind) {
  // The blank first entry lets the kind index the table directly; anything outside 1 to 8 gives an
  // empty view.
  static constexpr std::array<std::string_view, 9> kTitles = {
      "", "主属性", "副属性", "洗炼属性", "神器属性", "神器激活属性", "宝石属性", "符石属性", "精炼属性"};
  return kind >= 1 && kind <= 8 ? kTitles[static_cast<std::size_t>(kind)] : std::string_view{};
}

std::optional<std::string_view> GoodsUtils::GoodsPropArr(int code) { return goodsPropName(code); }

std::string_view GoodsUtils::PropertyKeyName(int code) {
  static constexpr std::array<std::string_view, 15> kKeys = {"",       "forza",  "wit", "agile", "thew",
                                                             "hp_lim", "mp_lim", "att", "def",   "hit",
                                                             "dodge",  "crit",   "ten", "def_p", "def_m"};
  return code >= 1 && code <= 14 ? kKeys[static_cast<std::size_t>(code)] : std::string_view{};
}

std::optional<int> GoodsUtils::GoodsPropArrKeyNum(std::string_view key) {
  for (const GodKey& god : kGodKeys)
    if (god.key == key) return god.code;
  return std::nullopt;
}

std::optional<std::string_view> GoodsUtils::GoodsPropArrKey(std::string_view key) {
  for (const GodKey& god : kGodKeys)
    if (god.key == key) return god.name;
  return std::nullopt;
}

// The order carries meaning: getBaseGoodsMainPropStr reports the first of these keys with a
// positive value. It is therefore a list of pairs and not a map, which would reorder it.
const std::vector<std::pair<std::string_view, std::string_view>>& GoodsUtils::BaseGoodsPropKey() {
  static const std::vector<std::pair<std::string_view, std::string_view>> kKeys = {
      {"att", "伤害"},   {"def", "防御"},      {"hp", "生命值"},  {"hp_lim", "生命值"},
      {"mp", "魔法值"},  {"mp_lim", "魔法值"}, {"hit", "命中"},   {"dodge", "闪避"},
      {"crit", "暴击"},  {"ten", "韧性"},      {"def_p", "物抗"}, {"def_m", "法抗"},
      {"forza", "力量"}, {"wit", "灵力"},      {"agile", "敏捷"}, {"thew", "thew"},
  };
  return kKeys;
}

std::string_view GoodsUtils::useType(int code) {
  switch (code) {
    case 0:
      return "关闭";
    case 1:
      return "使用";
    case 2:
      return "合成";
    case 3:
      return "升级";
    default:
      return {};
  }
}

double GoodsUtils::washWeight(int code) {
  // Codes 1 to 4 weigh nothing, as does any code out of range; code 7 weighs the most at 4.5.
  static constexpr std::array<double, 15> kWeights = {0,   0,   0,   0,   0,    0.5, 1, 4.5,
                                                      2.5, 0.3, 1.2, 2.5, 1.25, 1.5, 1};
  return code >= 1 && code <= 14 ? kWeights[static_cast<std::size_t>(code)] : 0;
}

// --- Catalogue ---

std::optional<config::Goods> GoodsUtils::getGoodsInfoByTypeId(int typeId) const {
  // Hands out a record of its own, whereas row below gives a pointer that is null for an unknown
  // id.
  return configOf(ctx()).Goods().record(typeId);
}

const config::Goods* GoodsUtils::row(int typeId) const { return configOf(ctx()).Goods().row(typeId); }

bool GoodsUtils::isEquip(int typeId) const {
  const config::Goods* found = row(typeId);
  return found && found->type == EQUIP;
}

bool GoodsUtils::isPetSkillBook(int typeId) const {
  const config::Goods* found = row(typeId);
  return found && found->type == PET && found->subtype == BOOK;
}

int GoodsUtils::getEquipSubtype(int typeId) const {
  const config::Goods* found = row(typeId);
  // An unknown id gives 0, which callers cannot tell from a row whose subtype is 0.
  return found ? found->subtype : 0;
}

int GoodsUtils::getEquipLevelByTypeId(int typeId) const {
  const config::Goods* found = row(typeId);
  return found ? found->lv : 0;
}

std::string GoodsUtils::getBaseGoodsMainPropStr(int typeId) const {
  const config::Goods* found = row(typeId);
  if (!found) return "";
  // Stops at the first positive value, so a row with att 50 and hp 300 yields only the att text
  // with +50.
  for (const auto& [key, name] : BaseGoodsPropKey()) {
    int value = found->attribute(key);
    if (value > 0) return std::string(name) + "+" + std::to_string(value);
  }
  return "";
}

// --- Scoring and sorting ---

int GoodsUtils::getFightNumByPro(const std::map<int, std::vector<GoodsProp>>& props) {
  // Only washed properties count towards this score; an item without any scores 0.
  auto washed = props.find(GoodsWashProp);
  if (washed == props.end()) return 0;
  double sum = 0;
  for (const GoodsProp& prop : washed->second) sum += prop.value * washWeight(prop.type);
  // Rounded down once, after summing: 10 of code 7 and 3 of code 9 make 45 + 0.9, which gives 45.
  return static_cast<int>(std::floor(sum));
}

// Sorts the caller's list in place and returns that same list. Entries must not be null, as both
// orders read them. Being stable, the sort keeps equal items in their previous order.
std::vector<GoodsPtr>& GoodsUtils::sortEquip(std::vector<GoodsPtr>& list, int mode) const {
  if (mode == SORT_FIGHT_NUM) {
    std::stable_sort(list.begin(), list.end(),
                     [](const GoodsPtr& a, const GoodsPtr& b) { return a->fight_num > b->fight_num; });
    return list;
  }
  std::vector<const config::Goods*> rows;
  rows.reserve(list.size());
  for (const GoodsPtr& item : list) rows.push_back(row(item->type_id));
  sortEquipByRows(list, rows);
  return list;
}

// Reorders the items and their catalogue rows together, so that index i still refers to the same
// item in both afterwards.
void GoodsUtils::sortEquipByRows(std::vector<GoodsPtr>& list, std::vector<const config::Goods*>& rows) {
  // The keys and the place each item came from are sorted, not the shared records.
  struct Keyed {
    int god = 0, color = 0, subtype = 0, lv = 0;
    std::uint32_t from = 0;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The rows may be fewer than the items, or null. Such an item sorts with subtype 0 and lv 0,
    // which puts it ahead of real slots of the same god value and quality.
    const config::Goods* found = i < rows.size() ? rows[i] : nullptr;
    keyed.push_back(Keyed{list[i]->god_equip, list[i]->color, found ? found->subtype : 0,
                          found ? found->lv : 0, static_cast<std::uint32_t>(i)});
  }
  // Left before right: god equipment, then higher quality, then lower slot, then higher level.
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.god != b.god) return a.god > b.god;
    if (a.color != b.color) return a.color > b.color;
    if (a.subtype != b.subtype) return a.subtype < b.subtype;
    return a.lv > b.lv;
  });
  std::vector<GoodsPtr> sorted;
  std::vector<const config::Goods*> sortedRows;
  sorted.reserve(list.size());
  sortedRows.reserve(list.size());
  for (const Keyed& entry : keyed) {
    // Each source index occurs once in the keys, so no pointer is taken twice from the old list.
    sorted.push_back(std::move(list[entry.from]));
    sortedRows.push_back(entry.from < rows.size() ? rows[entry.from] : nullptr);
  }
  list = std::move(sorted);
  rows = std::move(sortedRows);
}

// --- Better equipment ---

bool GoodsUtils::beatsWorn(const GoodsVo& item, int slot) const {
  GoodsPtr worn = getFigureEquip(slot);
  // An empty slot is beaten by anything; a worn piece only by a strictly higher fight_num, so 500
  // against 500 is no upgrade.
  return !worn || worn->fight_num < item.fight_num;
}

void GoodsUtils::checkNewEquipForRole() {
  BagController& bag = BagController::getInstance(ctx());
  // Until the bag list has arrived the previous marks are left as they are.
  if (!bag.bagListArrived()) return;
  std::map<int, int> marked;
  for (int slot = 1; slot <= 10; ++slot) {
    GoodsPtr candidate = bag.candidateAt(slot);
    if (!candidate || isChangeEquipList.count(candidate->id) != 0) continue;
    if (beatsWorn(*candidate, slot)) {
      marked[slot] = candidate->id;
      bag.figure_sign_array[BagController::kRoleBetterKey] = 1;
    }
  }
  // The marks are built aside and replace the old map whole, so a slot that no longer has a better
  // item drops out.
  figure_new_list = std::move(marked);
}

// Tells whether the given list holds at least one upgrade the role could wear, stopping at the
// first. The item's subtype serves as the slot to compare with, and career 0 fits every job.
bool GoodsUtils::getNewEquipPosArr(const std::vector<GoodsPtr>& list) const {
  const RoleVo* own = roleInPlay(ctx());
  if (!own) return false;
  for (const GoodsPtr& item : list) {
    const config::Goods* found = row(item->type_id);
    if (!found || found->lv > own->level + kLevelAllowance) continue;
    if (found->career != 0 && found->career != own->job) continue;
    if (isChangeEquipList.count(item->id) != 0) continue;
    if (beatsWorn(*item, found->subtype)) return true;
  }
  return false;
}

GoodsPtr GoodsUtils::getFigureEquip(int slot) const {
  BagController* bag = BagController::Instance(ctx());
  // Null stands for a missing controller, a missing equipment list or an empty slot alike;
  // beatsWorn treats them all as nothing worn.
  if (!bag || !bag->equip_list) return nullptr;
  auto found = bag->equip_list->find(slot);
  return found == bag->equip_list->end() ? nullptr : found->second;
}

// Three answers are possible: no value while the bag list is outstanding, an empty map when there
// is no pet at this index, and otherwise an entry for every pet slot, holding the better item's id
// or 0.
std::optional<std::map<int, int>> GoodsUtils::getNewPetEquipPosArr(int index) {
  BagController& bag = BagController::getInstance(ctx());
  if (!bag.bagListArrived()) return std::nullopt;
  // fightingPet is a callback that may not be set, which counts as having no pet.
  std::optional<FightingPet> pet = fightingPet ? fightingPet(index) : std::nullopt;
  std::map<int, int> result;
  if (!pet) return result;
  for (const auto& [slot, position] : petEquipPos) {
    (void)position;
    // Slots 1 and 2 depend on the pet's job, so their candidates are kept under a combined key:
    // slot 1 with job 3 looks up 103, while slot 5 looks up 5.
    int key = slot <= 2 ? slot * 100 + pet->pet_job : slot;
    result[slot] = 0;
    GoodsPtr candidate = bag.candidateAt(key);
    if (!candidate || isChangePetEquipList.count(candidate->id) != 0) continue;
    auto worn = pet->pet_equip_list.find(slot);
    // A slot missing from the pet's list and one holding null both count as empty, so any
    // candidate is better.
    if (worn == pet->pet_equip_list.end() || !worn->second ||
        worn->second->fight_num < candidate->fight_num) {
      result[slot] = candidate->id;
      bag.figure_sign_array[BagController::kPetBetterKey] = 1;
    }
  }
  return result;
}

GoodsPtr GoodsUtils::getPetEquip(int slot) const {
  // Looks only at the pet at index 1.
  std::optional<FightingPet> pet = fightingPet ? fightingPet(1) : std::nullopt;
  if (!pet) return nullptr;
  auto found = pet->pet_equip_list.find(slot);
  return found == pet->pet_equip_list.end() ? nullptr : found->second;
}

}  // namespace client
