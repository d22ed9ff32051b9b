#pragma once
// A small battle of the demo world: the two sides act in turns, round by
// round, until one side has fallen or 30 rounds have passed, and every action
// is written down as the report's entries. The random source is seeded by the
// caller, so the same seed gives the same report; over many battles wins,
// losses, combos, critical hits, dodges, counters, stuns, kill blows, skills,
// heals and buffs all occur.

#include <random>
#include <vector>

#include "client/modules/fight/FightReport.h"

namespace fightreport {

struct SimFighter {
  client::FighterVo vo;
  int attack = 10;
  int defence = 0;
  // Skills it may use (rows of the skill table); 0 when none.
  std::vector<int> skills;
};

struct SimRules {
  int maxRounds = 30;
  int comboPercent = 12;
  int critPercent = 15;
  int dodgePercent = 8;
  int counterPercent = 10;
  int stunPercent = 7;
  int killBlowPercent = 25;
  int skillPercent = 25;
  int healPercent = 6;
  // Buff rows shown for a stun and for the skill users' blessing.
  int stunBuff = 1003;
  int blessBuff = 1017;
};

// Plays one battle; fills attackers, defensers, the actions and the result
// (1 when every defender fell). Rewards beyond the result, rate and wait are
// the caller's.
client::FightReport simulateBattle(std::vector<SimFighter> attackers, std::vector<SimFighter> defenders,
                                   std::mt19937& random, const SimRules& rules = {});

}  // namespace fightreport
