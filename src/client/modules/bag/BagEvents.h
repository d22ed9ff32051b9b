#pragma once
// The events the bag fires on the global event system.

#include "client/core/event/Event.h"

namespace client::GlobalEventType {

// An item list arrived: its location (1 worn, 2 bag, 3 pets).
inline constexpr Event<int> GOODS_UPDATE{100};
// The bag list arrived, so the better-equipment marks may have changed: its location.
inline constexpr Event<int> FIGURE_NEW_EQUIP{102};
// An item cell with or without the new-item mark was pressed: whether it had the mark.
inline constexpr Event<bool> EQUIP_NEW_SIGN{300};
// Kept for its id: nothing fires or binds it.
inline constexpr Event<> EQUIP_UPSELF{200};

}  // namespace client::GlobalEventType
