#pragma once
// The equipment candidate lists of the picker and of the god-equipment
// screens: bag equipment for feeding or smelting, the items a god item may
// pass its god state to, and the picker's orders. None of them changes the
// bag model.

#include <optional>
#include <vector>

#include "client/modules/bag/GoodsVo.h"

namespace client {

class ClientContext;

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

}  // namespace EquipFireUtils
}  // namespace client
