#pragma once
// The events the role in play fires on the global event system.

#include "client/core/event/Event.h"

namespace client::GlobalEventType {

// The role record or its experience changed.
inline constexpr Event<> FIGURE_UPDATE{101};
// The role's currencies changed (the role's pushes, and the features that spend or give them).
inline constexpr Event<> COIN_AND_GOLD_UPDATE{103};
// The role gained a level.
inline constexpr Event<> ROLE_UP_LEVEL{104};

}  // namespace client::GlobalEventType
