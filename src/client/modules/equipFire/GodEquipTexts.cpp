/*
 * Turns a god item's attributes, experience and coin cost into display values. The functions keep
 * no state, and they print a console line where an item's data does not fit its god type or the
 * configured bands.
 */
#include "client/modules/equipFire/GodEquipTexts.h"

#include "client/config/Config.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/bag/EquipTexts.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/role/RoleInPlay.h"
#include "support/Console.h"

namespace client::GodEquipTexts {

std::optional<std::string> godLine(const GoodsVo& item, int n) {
  const std::span<const GoodsProp> entries = item.propsOf(GoodsUtils::GoodsGodProp);
  // `n` counts from 1, so attribute 2 is entry 1 and needs at least two entries.
  auto index = static_cast<std::size_t>(n - 1);
  if (entries.size() <= index) {
    // A missing second attribute is normal for god type 1 and stays silent; for god type 2 it is
    // reported.
    if (item.god_type >= n)
      console::print("god item " + std::to_string(item.id) + ": god type " + std::to_string(item.god_type) +
                     " without god attribute " + std::to_string(n));
    return std::nullopt;
  }
  const GoodsProp& entry = entries[index];
  return EquipTexts::prop(entry.type, entry.value) + "%";
}

long long carriedExp(ClientContext& ctx, const GoodsVo& item) {
  const config::GodEquipPropTable& table = configOf(ctx).GodEquipProp();
  int lv = configOf(ctx).Goods().level(item.type_id);
  // The need of god level 1 serves as the test for a band. Items at god level 0 are not reported,
  // and the check leaves the returned sum unchanged.
  if (item.god_lv > 0 && !table.need(lv, 1))
    console::print("god item " + std::to_string(item.id) + ": item level " + std::to_string(lv) +
                   " lies in no god-experience band");
  return table.carried(lv, item.god_lv, item.god_exp);
}

std::string coinLine(ClientContext& ctx, long long coins) {
  // Without a role the owned coins read 0.
  const RoleVo* role = roleInPlay(ctx);
  long long owned = role ? role->coins : 0;
  return fillText(textsOf(ctx).text("bag_lang", "godPassContent2").value_or(""), coins, owned);
}

}  // namespace client::GodEquipTexts
