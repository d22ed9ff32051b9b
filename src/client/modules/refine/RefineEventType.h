#pragma once
// The events of the refining controller's own dispatcher (`refineEventDispatcher`).

#include "client/core/event/Event.h"
#include "client/modules/bag/GoodsVo.h"
#include "client/modules/refine/RefineRecords.h"

namespace client::RefineEventType {
inline constexpr Event<RefineInfoRecord> EQUIP_REFINE_VIEW{110};
inline constexpr Event<GoodsPtr> EQUIP_REFINE_SUCCESS{111};  // the refined item
}  // namespace client::RefineEventType
