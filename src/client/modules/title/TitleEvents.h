#pragma once
// The events the titles fire.

#include "client/core/event/Event.h"

namespace client::GlobalEventType {

// A title was gained: the main screen badges its role-info button.
inline constexpr Event<> TITLE_NEW{306};

}  // namespace client::GlobalEventType
