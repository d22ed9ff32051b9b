#pragma once
// The events the hang-up fight fires.

#include <cstdint>

#include "client/core/event/Event.h"

namespace client {

// What a won hang-up fight gave.
struct HangUpReward {
  std::int64_t exps = 0;
  std::int64_t coins = 0;
};

namespace GlobalEventType {

// A won hang-up fight was logged: its experience and coins.
inline constexpr Event<HangUpReward> GET_REWARD{110};
// The end of a hang-up fight, before the map list, purgatory and field PK refresh: the role feature
// plays its level-up and applies a stored map change here.
inline constexpr Event<> HANG_UP_FIGHT_END{111};

}  // namespace GlobalEventType
}  // namespace client
