/*
 * Checks how text is measured with a real font and what happens without one. makeTextMetrics takes
 * a font cache and gives font-based metrics if the system font loads, else fixed widths; the tests
 * tell the two apart by their dynamic type. The last test covers how the font path is chosen.
 */
#include <gtest/gtest.h>

#include "engine/text/TtfTextMetrics.h"
#include "support/Console.h"

namespace engine {
namespace {

TEST(TtfTextMetricsTest, MeasuresWithTheFont) {
  TtfFontCache fonts(kDefaultFontPath);
  auto metrics = makeTextMetrics(fonts);
  // Stops the test here, since the ranges below mean nothing for fixed widths.
  ASSERT_NE(dynamic_cast<TtfTextMetrics*>(metrics.get()), nullptr);
  float cjk = metrics->width("载入中", 20);
  float ascii = metrics->width("abc", 20);
  EXPECT_GT(cjk, 50);
  EXPECT_LT(cjk, 70);
  EXPECT_LT(ascii, cjk);
  EXPECT_NEAR(metrics->width("载入中", 40), 2 * cjk, 2);
  EXPECT_EQ(metrics->width("", 20), 0);
  EXPECT_GT(metrics->lineHeight(20), 18);
  EXPECT_LT(metrics->lineHeight(20), 32);
  EXPECT_GT(metrics->width("\xff\xfe broken", 20), 0);  // invalid UTF-8 is measured, not fatal
}

TEST(TtfTextMetricsTest, FallsBackToFixedWidthsWhenNoFontLoadsAndSaysSoOnce) {
  console::Capture capture;
  TtfFontCache fonts("/no/such/font.ttf");
  auto metrics = makeTextMetrics(fonts);
  EXPECT_NE(dynamic_cast<FixedTextMetrics*>(metrics.get()), nullptr);
  // One and a half font sizes for the two characters: 1.5 * 20 = 30.
  EXPECT_EQ(metrics->width("中a", 20), 30);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(fonts.font("", 20), nullptr);
  // The capture began before the cache was made, so this one message covers makeTextMetrics and
  // the three lookups.
  EXPECT_EQ(capture.count("cannot open font /no/such/font.ttf"), 1);
}

TEST(TtfTextMetricsTest, ALabelFontThatIsNoOutlineFontUsesTheSystemFont) {
  TtfFontCache fonts(kDefaultFontPath);
  EXPECT_EQ(fonts.font("fonts/number.fnt", 20), fonts.font("", 20));
  console::Capture capture;
  // Equal pointers: the fallback is the very same font object.
  EXPECT_EQ(fonts.font("fonts/missing.ttf", 20), fonts.font("", 20));
  EXPECT_TRUE(capture.contains("fonts/missing.ttf"));
}

TEST(FontSettingTest, FlagThenEnvironmentThenDefault) {
  struct Case {
    const char* environment;
    std::string flag;
    std::string chosen;
  } cases[] = {
      {nullptr, "", kDefaultFontPath},     {"", "", kDefaultFontPath},
      {"/env.ttf", "", "/env.ttf"},        {"/env.ttf", "/flag.ttf", "/flag.ttf"},
      {nullptr, "/flag.ttf", "/flag.ttf"},
  };
  for (const Case& c : cases) EXPECT_EQ(chooseFontPath(c.environment, c.flag), c.chosen);
}

}  // namespace
}  // namespace engine
