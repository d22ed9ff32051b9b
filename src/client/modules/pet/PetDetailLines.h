#pragma once
// The lines of a pet's attribute sheet, as rich-text markup: its title and
// power, what each base property adds under the pet's job and education ratios
// (every figure rounded up), and the combat block against enemies of its level.

#include <string>
#include <vector>

#include "client/modules/pet/PetVo.h"
#include "client/modules/role/RoleUtils.h"

namespace client {

// x rounded up to a whole number.
long long sortMath(double x);

std::vector<std::string> petDetailLines(const PetVo& pet, const LevelWords& words = {});

}  // namespace client
