/*
 * Pins down three countdown formats and the floored remainder, above all for negative, fractional
 * and huge times.
 */
#include <gtest/gtest.h>

#include "client/utils/DownTime.h"

namespace client {
namespace {

struct TimeCase {
  double seconds;
  const char* text;
};

TEST(FormatDownTime, WritesHoursMinutesSecondsWithoutFoldingDays) {
  // Fractions are cut, so 59.9 shows 59. For -5 the minutes and seconds wrap to 59:55 while the
  // hours stay 00.
  const TimeCase cases[] = {{0, "00:00:00"},     {59.9, "00:00:59"},  {360000, "100:00:00"},
                            {-5, "00:59:55"},    {90061, "25:01:01"}, {3661, "01:01:01"},
                            {36000, "10:00:00"}, {9, "00:00:09"},     {10, "00:00:10"}};
  for (const TimeCase& c : cases) EXPECT_EQ(formatDownTime(c.seconds), c.text) << c.seconds;
}

TEST(FormatDownTime2, WritesDaysHoursMinutesAndOptionalSeconds) {
  EXPECT_EQ(formatDownTime2(-1, 0), "永久");
  EXPECT_EQ(formatDownTime2(-1, 1), "永久");
  EXPECT_EQ(formatDownTime2(0), "00天00时00分");
  // Only -1 means "永久"; other negatives wrap, here to 23:59 with the days at 00.
  EXPECT_EQ(formatDownTime2(-5), "00天23时59分");
  EXPECT_EQ(formatDownTime2(90061, 1), "01天01时01分01秒");
  EXPECT_EQ(formatDownTime2(90061, 0), "01天01时01分");
  // Seconds are added for the value 1 alone, not for any nonzero one.
  EXPECT_EQ(formatDownTime2(90061, 2), "01天01时01分");
}

TEST(FormatDownTime3, AddsHoursOnlyFromOneHourOn) {
  const TimeCase cases[] = {{0, "00:00"},        {59, "00:59"}, {3600, "01:00:00"},
                            {36000, "10:00:00"}, {-5, "59:55"}, {3599, "59:59"}};
  for (const TimeCase& c : cases) EXPECT_EQ(formatDownTime3(c.seconds), c.text) << c.seconds;
}

TEST(FormatDownTime, SurvivesValuesNoClockHolds) {
  // 1e30 / 3600 is about 2.78e26 hours, far beyond any built-in integer type of 64 bits, yet the
  // leading digits must be right.
  EXPECT_EQ(formatDownTime(1e30).substr(0, 3), "277");
  EXPECT_FALSE(formatDownTime(std::numeric_limits<double>::quiet_NaN()).empty());
  EXPECT_FALSE(formatDownTime(std::numeric_limits<double>::infinity()).empty());
}

TEST(FlooredMod, NeverGivesANegativeRest) {
  // The built-in % would give -5 here, as it truncates toward zero.
  EXPECT_EQ(flooredMod(-5, 60), 55);
  EXPECT_EQ(flooredMod(125, 60), 5);
  EXPECT_EQ(flooredMod(-60, 60), 0);
}

}  // namespace
}  // namespace client
