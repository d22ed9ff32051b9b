/*
 * Builds a ranking row's second figure by joining the streak caption and the row's score as text
 * segments.
 */
#include "client/modules/tianGong/TianGongFightRank.h"

#include "client/modules/arena/ArenaText.h"
#include "client/modules/tianGong/TianGongFightController.h"

namespace client {

std::string TianGongFightRank::secondFigure(const PeakRankVo& row) const {
  return arenaSegment(3, TianGongWords::kStreak, 22) + arenaSegment(12, std::to_string(row.score), 22);
}

}  // namespace client
