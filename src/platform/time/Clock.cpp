/*
 * Reads the system clock and the process's std::clock, converting both to seconds as doubles so
 * that fractions survive.
 */
#include "platform/time/Clock.h"

#include <chrono>
#include <ctime>

namespace platform {

double SystemClock::wallSeconds() const {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double>(now).count();
}

double SystemClock::processorSeconds() const {
  return static_cast<double>(std::clock()) / static_cast<double>(CLOCKS_PER_SEC);
}

}  // namespace platform
