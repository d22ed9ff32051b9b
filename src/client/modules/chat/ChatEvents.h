#pragma once
// The events the chat fires.

#include "client/core/event/Event.h"

namespace client::GlobalEventType {

// A live cross-server line arrived (the chat buttons of the cross-server screens badge).
inline constexpr Event<> NEW_CROSS_CHAT{801};

}  // namespace client::GlobalEventType
