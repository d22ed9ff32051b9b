#pragma once
// The rankings' own events (on RankController::rankDispatcher) and kinds.

#include "client/core/event/Event.h"

namespace client::RankEventType {
inline constexpr Event<> RANK_ALL_LIST{100};      // the leaders arrived
inline constexpr Event<int> RANK_MORE_LIST{101};  // a full ranking arrived: its kind
inline constexpr int RANK_FIGHTNUM = 1;
inline constexpr int RANK_CAREER1 = 2;
inline constexpr int RANK_CAREER2 = 3;
inline constexpr int RANK_CAREER3 = 4;
inline constexpr int RANK_GAME = 5;
inline constexpr int RANK_GUILD = 6;
inline constexpr int RANK_EXP = 7;
}  // namespace client::RankEventType
