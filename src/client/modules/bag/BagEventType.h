#pragma once
// The events of the bag controller's own dispatcher (`bagEventDispatcher`) and what each carries.

#include <map>
#include <vector>

#include "client/core/event/Event.h"
#include "client/modules/bag/GoodsVo.h"

namespace client {

// A property map: kind -> entries in message order (a wash answer's result lines).
using GoodsPropMap = std::map<int, std::vector<GoodsProp>>;
// EQUIP_WASH: result index -> that result's lines by kind (each entry's `lock` set).
using WashResults = std::map<int, GoodsPropMap>;

// EQUIP_STRENGTH.
struct StrengthResult {
  GoodsPtr equipInfo;
  int stoneNum = 0;
  long long coins = 0;
};

// EQUIP_STRENGTH_NEED.
struct StrengthNeed {
  int stoneNum = 0;
  int coins = 0;
  int add = 0;
};

// EQUIP_GOD_PASS: the god item after passing its level on, then the item that received it.
struct GodPassed {
  GoodsPtr god;
  GoodsPtr target;
};

}  // namespace client

namespace client::BagEventType {
inline constexpr Event<StrengthResult> EQUIP_STRENGTH{100};
inline constexpr Event<WashResults> EQUIP_WASH{101};
inline constexpr Event<GoodsPtr> EQUIP_WASH_CONFIRM{102};  // the item after the change
inline constexpr Event<> EQUIP_WHOLE_SALE{103};
inline constexpr Event<int> GOODS_SELECT{104};  // the filter entry 1 to 17
inline constexpr Event<> BAG_ADD_USENUM{105};
inline constexpr Event<StrengthNeed> EQUIP_STRENGTH_NEED{106};
inline constexpr Event<GodPassed> EQUIP_GOD_PASS{107};
inline constexpr Event<GoodsPtr> EQUIP_GOD_EAT{108};
inline constexpr Event<GoodsPtr> EQUIP_GOD_EAT_VIEW{109};
}  // namespace client::BagEventType
