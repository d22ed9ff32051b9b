#pragma once
// The rankings' own events (on RankController::rankDispatcher) and kinds.

namespace client::RankEventType {

inline constexpr int RANK_ALL_LIST = 100;   // the leaders arrived; no values
inline constexpr int RANK_MORE_LIST = 101;  // a full ranking arrived; int kind

inline constexpr int RANK_FIGHTNUM = 1;
inline constexpr int RANK_CAREER1 = 2;
inline constexpr int RANK_CAREER2 = 3;
inline constexpr int RANK_CAREER3 = 4;
inline constexpr int RANK_GAME = 5;
inline constexpr int RANK_GUILD = 6;
inline constexpr int RANK_EXP = 7;

}  // namespace client::RankEventType
