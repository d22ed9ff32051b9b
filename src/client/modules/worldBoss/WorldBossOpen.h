#pragma once
// What the world-boss answers fire with WORLD_BOSS_OPEN: the parts of the boss
// record the main screen's icon row reads.

namespace client {

struct WorldBossOpen {
  int openTime = 0;  // 0 while the boss can be fought; seconds until it opens otherwise
  int leftTime = 0;  // seconds the open boss stays
  int isJoin = 0;    // 0 before the role joined
};

}  // namespace client
