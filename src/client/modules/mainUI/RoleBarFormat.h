#pragma once
// The numbers of the main screen's role bar: currencies in their short form
// and the two experience bars, each standing for half of the level.

#include <cstdint>
#include <string>

namespace client {

// Gold coins are shortened from 100,000,000 on, diamonds from 10,000,000 on.
inline constexpr std::int64_t kCoinsShortFrom = 100000000;
inline constexpr std::int64_t kGoldsShortFrom = 10000000;

// The value divided by 10,000 (rounded down) followed by `tenThousand` from `shortFrom` on; else the number.
std::string shortCurrency(std::int64_t value, std::int64_t shortFrom, const std::string& tenThousand);

struct ExpBars {
  float bar1 = 0;  // percent
  float bar2 = 0;  // percent
  bool bar2Shown = false;
};

// p = current * 100 / max (0 when max is 0), at most 100: above 50 bar 1 is full and bar 2 shows
// (p - 50) * 2; otherwise bar 1 shows 2p and bar 2 is hidden. 64-bit arithmetic throughout.
ExpBars expBars(std::int64_t current, std::int64_t max);

}  // namespace client
