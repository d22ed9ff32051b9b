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

std::vector<std::string> detailLines(const RoleVo& role, const std::string& jobName, const LevelWords& words);

}  // namespace client
