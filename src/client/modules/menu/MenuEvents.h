#pragma once
// The events the bottom menu fires on the global event system.

#include "client/core/event/Event.h"

namespace client::GlobalEventType {

// The smelting mark of the character tab: shown (true) or taken away (false).
inline constexpr Event<bool> FIRE_NEW_SIGN{303};

}  // namespace client::GlobalEventType
