#pragma once
// The events the peak arena fires.

#include "client/core/event/Event.h"

namespace client {

// The open state of a 38008 answer: open while seconds of the open period are left.
struct PeakArenaOpen {
  bool open = false;
  int seconds = 0;
};

namespace GlobalEventType {

inline constexpr Event<PeakArenaOpen> PEAK_ARENA_IS_OPEN{700};

}  // namespace GlobalEventType
}  // namespace client
