#pragma once
// Reports built by hand for tests, benchmarks and the fuzz corpus.

#include <string>
#include <utility>
#include <vector>

#include "client/modules/fight/FightReport.h"

namespace fightreport {

client::FighterVo player(std::int32_t id, const std::string& name, std::int32_t hpMax, int job = 1);
client::FighterVo monster(std::int32_t id, std::int32_t mid, const std::string& name, std::int32_t hpMax);
client::FighterVo pet(std::int32_t id, std::int32_t mid, const std::string& name, std::int32_t hpMax,
                      int stars);

// Two attackers (a player and a pet), three defenders (two monsters and a pet
// of 7 stars); rewards with a chest row and a sold row; a combo of 100, 110
// and 120 on the first defender with a heal, then an action that the second
// defender counters; rate 87, wait 0.
client::FightReport showcaseReport();
// One player against one monster, `actions` plain single-target hits.
client::FightReport plainReport(int actions);
// A wait-only answer (no fighters, no actions).
client::FightReport waitReport(int seconds);

// Named seeds for the fuzz corpus: the hand-built reports and simulated battles.
std::vector<std::pair<std::string, client::FightReport>> corpusReports();

}  // namespace fightreport
