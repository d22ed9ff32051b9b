/*
 * Pins down how numbers, amounts of money and levels are written for the screen, mostly at the
 * values where the form changes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "client/language/CoinText.h"
#include "client/language/NumberText.h"
#include "client/language/RebirthLevelText.h"

namespace client {
namespace {

TEST(NumberText, WritesTheShortestForm) {
  struct Case {
    double value;
    const char* text;
  };
  // Fractions stop at 14 significant digits, which hides the rounding error of 0.1 + 0.2. Whole
  // numbers are still written out at 1e17 but take an exponent at 1.5e18.
  const Case cases[] = {{2.50, "2.5"},
                        {2.0, "2"},
                        {-0.0, "0"},
                        {0.125, "0.125"},
                        {1e17, "100000000000000000"},
                        {1.5e18, "1.5e+18"},
                        {-3.75, "-3.75"},
                        {0.1 + 0.2, "0.3"},
                        {1.0 / 3, "0.33333333333333"},
                        {NAN, "nan"},
                        {INFINITY, "inf"},
                        {-INFINITY, "-inf"}};
  for (const Case& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
  EXPECT_EQ(numberText(std::int64_t{-42}), "-42");
}

TEST(CoinText, ShortensFromTheThreshold) {
  EXPECT_EQ(goldCoinText(99999999, "万"), "99999999");
  EXPECT_EQ(goldCoinText(100000000, "万"), "10000万");
  // The remainder is dropped, not rounded: 123456789 / 10000 gives 12345.
  EXPECT_EQ(goldCoinText(123456789, "万"), "12345万");
  EXPECT_EQ(goldCoinText(-5, "万"), "-5");
  EXPECT_EQ(diamondText(9999999, "万"), "9999999");
  EXPECT_EQ(diamondText(10000000, "万"), "1000万");
}

TEST(RebirthLevelText, WritesTheRebirthFormInPlaceOfTheLevel) {
  RebirthWords words;
  EXPECT_EQ(levelText(3, 45, words), "3转45级");
  EXPECT_EQ(levelText(0, 45, words), "Lv.45");
  EXPECT_EQ(itemLevelText(100, words), "Lv.100");
  // An item level packs both numbers: 345 is 3 rebirths and level 45. 100 stays a plain level, and
  // 200 has no level part left to write.
  EXPECT_EQ(itemLevelText(345, words), "3转45级");
  EXPECT_EQ(itemLevelText(200, words), "2转");
}

}  // namespace
}  // namespace client
