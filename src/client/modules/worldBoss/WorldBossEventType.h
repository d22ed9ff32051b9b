#pragma once
// The world boss's own events, fired on the controller's private dispatcher.

#include <string>

#include "client/core/event/Event.h"

namespace client::WorldBossEventType {

inline constexpr Event<> WORLD_BOSS_INFO{100};  // never fired
// The ranking arrived: the name of the last blow's dealer ("" when none).
inline constexpr Event<std::string> WORLD_BOSS_ATT_LIST{101};
inline constexpr Event<> WORLD_BOSS_RANK_VIEW{102};  // never fired
// An attack was accepted: 1 attack now, 2 strong attack.
inline constexpr Event<int> WORLD_BOSS_FIGHT_EFF{103};
// An attack was refused.
inline constexpr Event<> WORLD_BOSS_FIGHT_BACK{104};

}  // namespace client::WorldBossEventType
