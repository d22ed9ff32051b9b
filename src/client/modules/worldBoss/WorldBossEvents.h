#pragma once
// The events the world boss fires on the global dispatcher.

#include "client/core/event/Event.h"
#include "client/modules/worldBoss/WorldBossOpen.h"

namespace client::GlobalEventType {

// Every 31000 answer: the parts of the boss record the main screen's icon row reads.
inline constexpr Event<WorldBossOpen> WORLD_BOSS_OPEN{500};

}  // namespace client::GlobalEventType
