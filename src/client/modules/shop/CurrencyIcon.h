#pragma once
// The coin and diamond icons beside a price ("commonUI/res/coin.png",
// "commonUI/res/gold.png"): where their art is missing they are icon tiles
// marked "金" and "钻", never blank tiles.

#include "engine/render/ArtLook.h"

namespace client {

enum class Currency { Coins, Diamonds };

inline engine::ArtLook currencyIconLook(Currency currency) {
  engine::ArtLook look;
  look.role = engine::ArtRole::Icon;
  look.glyph = currency == Currency::Coins ? "金币" : "钻石";
  return look;
}

}  // namespace client
