#pragma once
// The item catalogue service: look-ups over the `Goods` table, the item type,
// slot and property codes with their names, the wash score, the sort of item
// lists, the checks that decide whether the bag holds better equipment for the
// role or the first fighting pet, and the keyed new-item badges.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/base/Controller.h"
#include "client/config/Goods.h"
#include "client/modules/bag/GoodsVo.h"
#include "client/modules/bag/NewSigns.h"

namespace client {

class GoodsUtils : public Controller<GoodsUtils> {
 public:
  // Item types (the catalogue's `type`; BOOK is a subtype of PET).
  static constexpr int EQUIP = 1, MATERIAL = 2, JEWEL = 3, MEDICINE = 4, GIFT = 5, PET = 6, STATUS = 21,
                       BUFF = 22, HORSE = 32, ARMY = 40, BOOK = 41, SPECIAL = 61, VIP = 63;
  // Property kinds (GoodsProp::kind; 6 to 8 title the attribute panel's sections).
  static constexpr int GoodsMainProp = 1, GoodsSecondProp = 2, GoodsWashProp = 3, GoodsGodProp = 4,
                       GoodsGodLightProp = 5, GoodsGemProp = 6, GoodsRuneProp = 7, GoodsHallowsProp = 8;
  static constexpr int SORT_FIGHT_NUM = 1;

  // By slot 1 to 10: its name, its position on the character screen, its gem property line.
  static constexpr std::array<const char*, 11> SubtypeName = {
      "", "主 手", "副 手", "项 链", "戒 指", "手 套", "头 盔", "胸 甲", "腰 带", "裤 子", "鞋 子"};
  static constexpr std::array<int, 11> SubtypeToPos = {0, 5, 6, 10, 2, 9, 1, 4, 3, 7, 8};
  static constexpr std::array<const char*, 11> gemPropName = {
      "", "伤害", "防御", "生命值", "命中", "闪避", "伤害", "防御", "生命值", "命中", "闪避"};
  // By character-screen position 1 to 10: the slot shown there.
  static constexpr std::array<int, 11> SubtypeNum = {0, 6, 4, 8, 7, 1, 2, 9, 10, 5, 3};
  // The pet slots and their positions 1 to 4 on the pet screen.
  static constexpr std::array<std::pair<int, int>, 4> petEquipPos = {{{1, 1}, {2, 2}, {7, 3}, {9, 4}}};

  // The title of property kind 1 to 8; "" for another.
  static std::string_view GoodsPropTypeName(int kind);
  // The name of property code 1 to 14 or 20 to 39; nothing for another.
  static std::optional<std::string_view> GoodsPropArr(int code);
  // The catalogue key of base property code 1 to 14; "" for another.
  static std::string_view PropertyKeyName(int code);
  // The god property code of a key ("att" 20, "mp" and "mp_lim" 26, …); nothing for another key.
  static std::optional<int> GoodsPropArrKeyNum(std::string_view key);
  // The name of a god property key; nothing for another key.
  static std::optional<std::string_view> GoodsPropArrKey(std::string_view key);
  // The base attributes a catalogue row's one-line main attribute is named by, in the order tried.
  static const std::vector<std::pair<std::string_view, std::string_view>>& BaseGoodsPropKey();
  // The item popup's action caption by the row's useType (1 "使用", 2 "合成", 3 "升级", 0 "关闭"); "" for
  // another.
  static std::string_view useType(int code);
  // The wash-score weight of a property code (0 for codes without one).
  static double washWeight(int code);

  explicit GoodsUtils(ClientContext& ctx) : Controller(ctx) {}
  const char* className() const override { return "GoodsUtils"; }

  // --- Catalogue ---
  // A copy of the row when it exists and its goods_type is the id; nothing otherwise.
  std::optional<config::Goods> getGoodsInfoByTypeId(int typeId) const;
  // The row kept under the id (no goods_type test), or nullptr.
  const config::Goods* row(int typeId) const;
  bool isEquip(int typeId) const;
  bool isPetSkillBook(int typeId) const;
  // The row's subtype, 0 without a row.
  int getEquipSubtype(int typeId) const;
  // The row's lv, 0 without a row.
  int getEquipLevelByTypeId(int typeId) const;
  // The first positive base attribute of the row as name, "+" and value; "" without a row or one.
  std::string getBaseGoodsMainPropStr(int typeId) const;

  // --- Scoring and sorting ---
  // The wash score of the kind-3 lines of `props`: the weighted sum, rounded down once.
  static int getFightNumByPro(const std::map<int, std::vector<GoodsProp>>& props);
  // Sorts `list` in place and returns it: mode SORT_FIGHT_NUM by fight number, highest first; any other
  // mode god equipment first, then higher quality, lower slot, higher level (equal items keep their order).
  std::vector<GoodsPtr>& sortEquip(std::vector<GoodsPtr>& list, int mode = 0) const;
  // The order of mode 0 from catalogue rows already looked up: `rows[i]` is the row of `list[i]`
  // (nullptr for none); both are put in that order.
  static void sortEquipByRows(std::vector<GoodsPtr>& list, std::vector<const config::Goods*>& rows);

  // --- Better equipment ---
  // Marks each slot where the bag's candidate beats what the role wears; may set flag 99.
  void checkNewEquipForRole();
  // True when one item of `list` is better equipment for the role than what it wears.
  bool getNewEquipPosArr(const std::vector<GoodsPtr>& list) const;
  // Slot -> bag item id of the last role check (empty before it).
  const std::map<int, int>& getNewEquipPosArr() const { return figure_new_list; }
  // The record the role wears in `slot`, or nullptr.
  GoodsPtr getFigureEquip(int slot) const;

  // A fighting pet as the pet feature gives it: its career and its worn items by slot.
  struct FightingPet {
    int pet_job = 0;
    std::map<int, GoodsPtr> pet_equip_list;
  };
  // The pet feature installs this: the fighting pet at index 1, 2, …, or nothing.
  std::function<std::optional<FightingPet>(int index)> fightingPet;
  // Pet slot -> bag item id that beats what pet `index` wears (0 none); nothing before the first bag
  // list; an empty map without such a pet. May set flag 98.
  std::optional<std::map<int, int>> getNewPetEquipPosArr(int index = 1);
  // The record pet 1 wears in `slot`, or nullptr.
  GoodsPtr getPetEquip(int slot) const;

  // --- Badges (one per key; the number 9 and the text "9" are one key) ---
  void addNewSign(engine::Node& node, const std::string& key, const NewSigns::Options& options) {
    NewSigns::getInstance(ctx()).addNewSign(node, key, options);
  }
  void addNewSign(engine::Node& node, int key, const NewSigns::Options& options) {
    addNewSign(node, std::to_string(key), options);
  }
  void removeNewSign(const std::string& key) { NewSigns::getInstance(ctx()).removeNewSign(key); }
  void removeNewSign(int key) { removeNewSign(std::to_string(key)); }

  // The skill feature installs these: whether an inscription can be learnt now, whether it is learnt.
  std::function<bool(int typeId)> inscriptionCanLearn;
  std::function<bool(int typeId)> inscriptionLearned;
  // The gem feature installs this: the levels of the three gems of equipment slot 1 to 10.
  std::function<std::array<int, 3>(int slot)> gemLevelsOf;

  // Items the player wore or took off (by id): never offered as better equipment again.
  std::set<int> isChangeEquipList;
  std::set<int> isChangePetEquipList;
  // Slot -> bag item id of the last role check.
  std::map<int, int> figure_new_list;

 private:
  // True when `item` would beat what the role wears in the item's slot.
  bool beatsWorn(const GoodsVo& item, int slot) const;
};

}  // namespace client
