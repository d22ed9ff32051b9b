/*
 * Checks the clocks and random sources, with the hand-moved clock and the fixed number list giving
 * exact results and the system clock and seeded generator held to bounds and repeatability.
 */
#include <gtest/gtest.h>

#include "platform/random/FixedRandom.h"
#include "platform/random/SeededRandom.h"
#include "platform/time/Clock.h"

namespace platform {
namespace {

TEST(ClockTest, ManualClockMovesOnlyWhenTold) {
  ManualClock clock(100.25);
  EXPECT_DOUBLE_EQ(clock.wallSeconds(), 100.25);
  clock.advance(0.0125);
  EXPECT_DOUBLE_EQ(clock.wallSeconds(), 100.2625);
  // Processor time starts at zero, not at the wall time given, and advances by the same step.
  EXPECT_DOUBLE_EQ(clock.processorSeconds(), 0.0125);
  SystemClock system;
  EXPECT_GT(system.wallSeconds(), 1.6e9);
  EXPECT_GE(system.processorSeconds(), 0.0);
}

TEST(RandomTest, SameSeedSameRunAndRangesHold) {
  SeededRandom a(42), b(42), c(43);
  std::vector<std::int64_t> fromA, fromB, fromC;
  for (int i = 0; i < 100; ++i) {
    fromA.push_back(a.between(1, 6));
    fromB.push_back(b.between(1, 6));
    fromC.push_back(c.between(1, 6));
  }
  EXPECT_EQ(fromA, fromB);
  EXPECT_NE(fromA, fromC);
  for (auto v : fromA) EXPECT_TRUE(v >= 1 && v <= 6);
  EXPECT_EQ(a.between(5, 5), 5);
  // A reversed range yields its first argument.
  EXPECT_EQ(a.between(5, 1), 5);
  double unit = a.unit();
  EXPECT_TRUE(unit >= 0.0 && unit < 1.0);
  a.between(INT64_MIN, INT64_MAX);  // the whole range must not overflow

  FixedRandom fixed({0, 0xFFFFFFFFu});
  EXPECT_EQ(fixed.next(), 0u);
  EXPECT_EQ(fixed.next(), 0xFFFFFFFFu);
  // The list starts over once used up.
  EXPECT_EQ(fixed.next(), 0u);
  // Even the largest 32-bit value must map below 1.
  EXPECT_LT(FixedRandom({0xFFFFFFFFu}).unit(), 1.0);
}

}  // namespace
}  // namespace platform
