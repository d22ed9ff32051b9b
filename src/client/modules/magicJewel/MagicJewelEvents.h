#pragma once
// The events the magic treasure fires.

#include "client/core/event/Event.h"

namespace client::GlobalEventType {

// A 37000 answer brought a level other than the one held: the new level.
inline constexpr Event<int> MAGIC_JEWEL_CHANGE{600};

}  // namespace client::GlobalEventType
