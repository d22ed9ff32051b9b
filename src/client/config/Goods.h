#pragma once
// One row of the item catalogue.

#include <string>
#include <string_view>

namespace client::config {

// Item kinds (`type`) and the sub-kinds the client acts on.
enum GoodsKind { kCurrency = 0, kEquip = 1, kMaterial = 2, kJewel = 3, kMedicine = 4, kGift = 5, kPet = 6 };
inline constexpr int kPetSkillBookSubtype = 41;

struct Goods {
  int goods_type = 0;
  std::string goods_name;
  std::string desc;
  int type = 0;
  int subtype = 0;
  int color = 0;
  int lv = 0;
  int career = 0;
  int icon_id = 0;
  int useType = 0;
  int fabao_exp = 0;
  int can_sell = 0;
  int max_overlap = 0;
  int price = 0;
  int price_type = 0;
  int sell_price = 0;
  int sex = 0;
  // Base attributes; a key the row lacks is 0.
  int att = 0, hit = 0, def = 0, ten = 0, def_p = 0, def_m = 0, hp_lim = 0, mp_lim = 0, crit = 0, dodge = 0;
  int forza = 0, wit = 0, agile = 0, thew = 0, hp = 0, mp = 0;

  // The attribute under `key` ("att", "hp_lim", …); 0 for a key that is not a base attribute.
  int attribute(std::string_view key) const;
  // Sets the attribute under `key`; false when `key` is not a base attribute.
  bool setAttribute(std::string_view key, int value);
};

// `desc` with every "[n]" turned into a line break.
std::string withLineBreaks(std::string_view desc);

}  // namespace client::config
