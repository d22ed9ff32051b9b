#pragma once
// The events the sky-palace battle fires.

#include "client/core/event/Event.h"

namespace client::GlobalEventType {

// Every 38100 answer: whether the battle is open.
inline constexpr Event<bool> TIANGONG_FIGHT_OPEN{701};

}  // namespace client::GlobalEventType
