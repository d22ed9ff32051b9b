#pragma once
// The hourly estimates of the hang-up statistics popup for one map and win rate.

#include <cstdint>
#include <string>
#include <vector>

namespace client {

class TextTables;

struct FightStatsInput {
  double rad_level = 0;   // the map's middle level
  int rate = 0;           // win rate in percent
  int level = 1;          // the role's level
  std::int64_t need = 0;  // experience still needed for the next level
  std::string nextLevel;  // the next level's text
};

struct FightStats {
  int seconds = 15;  // seconds per fight
  std::int64_t expPerHour = 0;
  std::int64_t coinsPerHour = 0;
  // Caption and value of column 1 rows 1-3, then column 2 rows 1-3, then the seventh line.
  std::vector<std::string> texts;
  // The time to the next level ("1小时30分钟"); empty at a win rate of 0.
  std::string timeText;
};

FightStats computeFightStats(const FightStatsInput& in, const TextTables& texts);

}  // namespace client
