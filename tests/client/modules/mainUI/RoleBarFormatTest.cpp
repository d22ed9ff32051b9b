/*
 * Checks the pure helpers behind the role bar, the short form of currency amounts and the split of
 * experience over two bars, at their limits and with values near the top of 32 bits.
 */
#include <gtest/gtest.h>

#include <limits>

#include "client/modules/mainUI/RoleBarFormat.h"

namespace client {
namespace {

TEST(RoleBarFormat, CoinsShortenFromOneHundredMillionDiamondsFromTenMillion) {
  EXPECT_EQ(shortCurrency(123456789, kCoinsShortFrom, "万"), "12345万");
  EXPECT_EQ(shortCurrency(99999999, kCoinsShortFrom, "万"), "99999999");
  EXPECT_EQ(shortCurrency(10000000, kGoldsShortFrom, "万"), "1000万");
  EXPECT_EQ(shortCurrency(9999999, kGoldsShortFrom, "万"), "9999999");
  // 4294967295 / 10000 is 429496.7; the result is cut, not rounded up.
  EXPECT_EQ(shortCurrency(std::numeric_limits<std::uint32_t>::max(), kCoinsShortFrom, "万"), "429496万");
}

TEST(RoleBarFormat, ExperienceFillsTwoHalves) {
  // 30 of 40 is 75 percent. The first bar covers the lower 50 and is full; the other 25 fill half
  // of the second.
  ExpBars threeQuarters = expBars(30, 40);
  EXPECT_FLOAT_EQ(threeQuarters.bar1, 100);
  EXPECT_FLOAT_EQ(threeQuarters.bar2, 50);
  EXPECT_TRUE(threeQuarters.bar2Shown);
  // 25 percent is half of what the first bar covers, so the second stays hidden.
  ExpBars quarter = expBars(10, 40);
  EXPECT_FLOAT_EQ(quarter.bar1, 50);
  EXPECT_FALSE(quarter.bar2Shown);
  // No division by zero: an empty bar; more than the maximum stays full.
  ExpBars none = expBars(30, 0);
  EXPECT_FLOAT_EQ(none.bar1, 0);
  EXPECT_FALSE(none.bar2Shown);
  ExpBars over = expBars(90, 40);
  EXPECT_FLOAT_EQ(over.bar2, 100);
  // 32-bit values whose product with 100 overflows 32 bits.
  const std::int64_t big = std::numeric_limits<std::uint32_t>::max();
  EXPECT_FLOAT_EQ(expBars(big / 4, big).bar1, 50);
}

}  // namespace
}  // namespace client
