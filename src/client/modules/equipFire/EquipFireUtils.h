#pragma once
// The equipment candidate lists of the picker and of the god-equipment
// screens: bag equipment for feeding or smelting, the items a god item may
// pass its god state to, and the picker's orders. None of them changes the
// bag model.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/modules/bag/GoodsVo.h"

namespace client {

class ClientContext;

// One god equipment that can be built: its catalogue level, type, god type (1 single, 2 double attribute,
// which selects its price) and the texts of its attributes.
struct GodEquipVo {
  int equipLv = 0;
  int typeId = 0;
  int godType = 0;
  std::vector<std::string> propArr;
};

struct GodEquipLists {
  std::vector<GodEquipVo> single;
  std::vector<GodEquipVo> doubled;
};

namespace EquipFireUtils {

// True when some rune socket of `item` holds a stone (typeid above 0); false for no item.
bool checkRuneStone(const GoodsVo* item);
// The role's bag equipment in bag order, without `excluded` (by id) and without items holding a rune
// stone: with `godOnly` the god items only, otherwise the ordinary ones only. Empty without a bag list.
std::vector<GoodsPtr> getBagEquip(ClientContext& ctx, bool godOnly = false,
                                  const GoodsVo* excluded = nullptr);
// Every item the bag controller knows (bag, worn and pet-worn) that is ordinary equipment of `own`'s
// catalogue subtype, `own` itself left out; no career or level rule, no defined order. Nothing when the
// catalogue lacks `own`'s type.
std::optional<std::vector<GoodsPtr>> getGodPassEquip(ClientContext& ctx, const GoodsVo& own);
// Sorts `list` in place and returns it. Without `byLevel`: quality ascending. With it: neighbouring pairs
// swap while the left has the higher equipment level and a quality not above the right's.
std::vector<GoodsPtr>& sortFireEquip(ClientContext& ctx, std::vector<GoodsPtr>& list, bool byLevel = false);

// The level step of the god-equipment offers for a role level: the next multiple of 20 above it, 20 to 600.
int sortBuildGodEquipLv(int level);
// The god equipment of step `step` the role may build (its job or any job), split by attribute count; a
// missing or empty row falls back to the step below (a missing one only for a role not above the step).
GodEquipLists getConfigGodEquipListByLv(ClientContext& ctx, int step);
// The attribute texts of a god entry in the table's order, each base attribute before the special one that
// follows it ("伤害 +7%", then "攻击吸血 +1.6%").
std::vector<std::string> formatGodEquipPro(const std::vector<std::pair<std::string, int>>* props);

}  // namespace EquipFireUtils
}  // namespace client
