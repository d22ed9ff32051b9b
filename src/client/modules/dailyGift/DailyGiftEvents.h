#pragma once
// The events the daily gifts fire.

#include "client/core/event/Event.h"

namespace client::GlobalEventType {

// A gift can be claimed while the gift window is not showing (the main screen's gift button badge).
inline constexpr Event<> GIFTS_NEW_SIGN{301};

}  // namespace client::GlobalEventType

namespace client::DailyGiftEventType {

// A new gift list is in the controller's model.
inline constexpr Event<> DAILY_GIFT_LIST{300};

}  // namespace client::DailyGiftEventType
