#pragma once
// The event ids of the bag controller's own dispatcher (`bagEventDispatcher`).
// What each carries is told beside it.

namespace client::BagEventType {

inline constexpr int EQUIP_STRENGTH = 100;       // StrengthResult
inline constexpr int EQUIP_WASH = 101;           // WashResults
inline constexpr int EQUIP_WASH_CONFIRM = 102;   // GoodsPtr: the item after the change
inline constexpr int EQUIP_WHOLE_SALE = 103;     // no values
inline constexpr int GOODS_SELECT = 104;         // int: the filter entry 1 to 17
inline constexpr int BAG_ADD_USENUM = 105;       // no values
inline constexpr int EQUIP_STRENGTH_NEED = 106;  // StrengthNeed
inline constexpr int EQUIP_GOD_PASS = 107;       // GoodsPtr god item, GoodsPtr receiving item
inline constexpr int EQUIP_GOD_EAT = 108;        // GoodsPtr
inline constexpr int EQUIP_GOD_EAT_VIEW = 109;   // GoodsPtr

}  // namespace client::BagEventType
