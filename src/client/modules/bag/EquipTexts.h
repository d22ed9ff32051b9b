#pragma once
// The text lines the equipment screens draw for one item: its title (level,
// name, strengthening), career and score lines, and one attribute line per
// property entry. Each line is a text and the palette colour it is drawn in.

#include <optional>
#include <string>

#include "client/config/Goods.h"
#include "client/modules/bag/GoodsVo.h"

namespace client {

class ClientContext;

struct EquipTextLine {
  std::string text;
  int color = 1;
};

namespace EquipTexts {

// "<level> <name>", then " +<upgrade_level>" when above 0, in the catalogue colour + 1.
EquipTextLine title(ClientContext& ctx, const GoodsVo& item, const config::Goods& row);
// "职业: <job>" for a catalogue career other than 0 (nothing for 0): white when the career is the
// role's job or `petJob`, red otherwise.
std::optional<EquipTextLine> career(ClientContext& ctx, const config::Goods& row, std::optional<int> petJob);
// "装备总评分: <fight_num>" in magenta.
EquipTextLine score(ClientContext& ctx, const GoodsVo& item);
// "<property name> +<value>"; the value keeps a decimal part only when it has one.
std::string prop(int type, double value);
// A god-light line: the value with "%", then "(全身强化+<b>)[激活|未激活]"; red when active, grey otherwise.
EquipTextLine godLight(ClientContext& ctx, const GoodsProp& entry);
// The palette colour a wash entry carries (its a), white when it carries none.
int washColor(int a);

}  // namespace EquipTexts
}  // namespace client
