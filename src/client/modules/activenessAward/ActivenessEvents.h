#pragma once
// The events the daily activeness fires.

#include "client/core/event/Event.h"

namespace client::GlobalEventType {

// Every activeness answer: some box can be claimed (the main screen's activeness icon badge).
inline constexpr Event<bool> UPDATE_DAILY_DO{408};

}  // namespace client::GlobalEventType
