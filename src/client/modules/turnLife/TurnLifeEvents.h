#pragma once
// The events the rebirth feature fires.

#include "client/core/event/Event.h"

namespace client {

// Which tab of the rebirth window to build again, and whether to rebuild the tab already open.
struct ReopenTurnLife {
  int tab = 1;
  bool force = false;
};

}  // namespace client

namespace client::GlobalEventType {

// Fired when the rebirth page's effect has played: the window builds its tab again.
inline constexpr Event<ReopenTurnLife> REOPEN_TURNLIFE{1101};

}  // namespace client::GlobalEventType
