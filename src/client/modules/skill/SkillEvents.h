#pragma once
// The events the skill feature fires.

#include "client/core/event/Event.h"

namespace client::GlobalEventType {

// The draw state arrived: true while free draws are left (the study button's and the skill tab's badge).
inline constexpr Event<bool> UPDATE_SKILL_DO{501};

}  // namespace client::GlobalEventType
