#pragma once
// Numbers as the player reads them: the shortest form. Whole numbers carry no
// decimal point (7, not 7.0); other numbers keep their decimals without
// trailing zeros (2.5, not 2.50).

#include <cstdint>
#include <string>

namespace client {

// The shortest text of a whole number.
std::string numberText(std::int64_t value);
// The shortest text of any number: whole values as whole numbers, others with
// at most 14 significant digits and no trailing zeros; "nan", "inf", "-inf"
// for values that are not finite.
std::string numberText(double value);

}  // namespace client
