#pragma once
// What both god-equipment screens show of a god item: its god attribute lines
// and the experience it carries into a feed or an inheritance.

#include <optional>
#include <string>

#include "client/modules/bag/GoodsVo.h"

namespace client {

class ClientContext;

namespace GodEquipTexts {

// God attribute `n` (1 or 2) as "<name> +<value>%", or nothing when the item has no such entry (one
// console line when its god type promises one).
std::optional<std::string> godLine(const GoodsVo& item, int n);
// The god experience `item` carries: its god_exp plus the need of every god level up to its god_lv in the
// band of its catalogue level (0 for a level without a band, with one console line).
long long carriedExp(ClientContext& ctx, const GoodsVo& item);
// "需要金币：<coins>(拥有：<role's coins>)".
std::string coinLine(ClientContext& ctx, long long coins);

}  // namespace GodEquipTexts
}  // namespace client
