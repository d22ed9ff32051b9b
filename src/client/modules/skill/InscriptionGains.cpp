/*
 * Turns item type ids into message lines, looking each one up in the goods catalogue.
 */
#include "client/modules/skill/InscriptionGains.h"

#include <optional>
#include <string_view>

#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/utils/ColorUtils.h"

namespace client {

std::vector<MessageLine> inscriptionGains(ClientContext& ctx, const std::vector<int>& typeIds) {
  std::vector<MessageLine> lines;
  std::string_view format = textsOf(ctx).text("bag_lang", "getContent").value_or("");
  GoodsUtils& goods = GoodsUtils::getInstance(ctx);
  // Lines keep the order of the ids, and an id given twice yields two lines of one item each.
  for (int typeId : typeIds) {
    if (typeId == 0) continue;
    std::optional<config::Goods> row = goods.getGoodsInfoByTypeId(typeId);
    if (!row) continue;
    // The colour lookup takes the catalogue colour plus one, so colour 2 asks for 3.
    lines.push_back(
        {fillText(format, row->goods_name, 1), ColorUtils::getc4bColor(row->color + 1), std::nullopt});
  }
  return lines;
}

}  // namespace client
