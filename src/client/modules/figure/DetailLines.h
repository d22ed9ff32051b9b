#pragma once
// The lines of the attribute detail sheet, as rich-text markup, built from a
// role record: header, base attributes by job with what each adds, HP and MP,
// the combat attributes with the damage shares the two resistances remove
// against enemies of the role's level, and the god-equipment bonuses.

#include <string>
#include <vector>

#include "client/modules/role/RoleUtils.h"
#include "client/modules/role/RoleVo.h"

namespace client {

// The share of damage a resistance removes against enemies of `level`, in percent, rounded
// down: resistance / (resistance + 10 * level) * 0.5 * 100; 0 when the denominator is not positive.
int resistanceShare(std::int64_t resistance, std::int64_t level);

// The percent in its shortest decimal form with at most 14 significant digits ("15.5", "12").
std::string shortPercent(double percent);

// What the combat block of a sheet shows: the values and the level of the enemies they are told against.
struct CombatFigures {
  std::int64_t level = 0, att = 0, def = 0, a_def = 0, m_def = 0, crit = 0, hit = 0, dot = 0, ten = 0;
};
// The combat block: its title against enemies of `level`, then damage, defence, both resistances with the
// share they remove, critical, hit, dodge and toughness.
void appendCombatLines(const CombatFigures& figures, std::vector<std::string>& lines);

std::vector<std::string> detailLines(const RoleVo& role, const std::string& jobName, const LevelWords& words);

}  // namespace client
