#pragma once
// The world boss's own event ids, fired on the controller's private dispatcher.

namespace client::WorldBossEventType {

inline constexpr int WORLD_BOSS_INFO = 100;        // never fired
inline constexpr int WORLD_BOSS_ATT_LIST = 101;    // name of the last blow's dealer ("" when none)
inline constexpr int WORLD_BOSS_RANK_VIEW = 102;   // never fired
inline constexpr int WORLD_BOSS_FIGHT_EFF = 103;   // 1 attack now, 2 strong attack
inline constexpr int WORLD_BOSS_FIGHT_BACK = 104;  // a refused attack

}  // namespace client::WorldBossEventType
