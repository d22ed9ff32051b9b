/*
 * Turns amounts and experience into what the role bar shows, from the arguments alone and with no
 * state kept.
 */
#include "client/modules/mainUI/RoleBarFormat.h"

#include <algorithm>

namespace client {

std::string shortCurrency(std::int64_t value, std::int64_t shortFrom, const std::string& tenThousand) {
  if (value >= shortFrom) return std::to_string(value / 10000) + tenThousand;
  return std::to_string(value);
}

ExpBars expBars(std::int64_t current, std::int64_t max) {
  ExpBars bars;
  if (max <= 0 || current <= 0) return bars;
  // Both values come from 32-bit fields, so the product fits in 64 bits.
  std::int64_t product = current * 100;
  // 750 of 1000 gives 75: bar 1 full, bar 2 at 50. 300 of 1000 gives 30: bar 1 at 60.
  double percent = std::min(100.0, static_cast<double>(product) / static_cast<double>(max));
  if (percent > 50) {
    bars.bar1 = 100;
    bars.bar2 = static_cast<float>((percent - 50) * 2);
    bars.bar2Shown = true;
  } else {
    bars.bar1 = static_cast<float>(percent * 2);
  }
  return bars;
}

}  // namespace client
