/*
 * Checks the font cache: a failed open is remembered, label fonts that cannot be used fall back to
 * the system font, and the font file is mapped into memory just once however many users it has.
 * Mappings are counted from the process's own map list in /proc, so that test needs Linux.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/text/FreeTypeTextMetrics.h"
#include "engine/text/TtfFontCache.h"
#include "support/Console.h"

namespace engine {
namespace {

TEST(TtfFontCacheTest, AFontThatDoesNotOpenGivesNothingAndIsReportedOnce) {
  console::Capture capture;
  TtfFontCache fonts("/no/such/font.ttf");
  EXPECT_FALSE(fonts.systemFontLoads());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(fonts.font("", 20), nullptr);
  // Four failed requests, one of them from systemFontLoads, give a single message.
  EXPECT_EQ(capture.count("cannot open font /no/such/font.ttf"), 1);
}

TEST(TtfFontCacheTest, ALabelFontThatIsNoOutlineFontUsesTheSystemFont) {
  TtfFontCache fonts(kDefaultFontPath);
  EXPECT_EQ(fonts.font("fonts/number.fnt", 20), fonts.font("", 20));
  console::Capture capture;
  EXPECT_EQ(fonts.font("fonts/missing.ttf", 20), fonts.font("", 20));
  EXPECT_TRUE(capture.contains("fonts/missing.ttf"));
}

// Each mapping of the font counts its read pages in the resident size again.
int mappingsOf(const std::string& file) {
  std::ifstream maps("/proc/self/maps");
  int count = 0;
  for (std::string line; std::getline(maps, line);) {
    // The path ends each line of the list, so only the ends are compared. The size check comes
    // first because the unsigned subtraction would wrap on a shorter line.
    if (line.size() >= file.size() && line.compare(line.size() - file.size(), file.size(), file) == 0)
      ++count;
  }
  return count;
}

TEST(TtfFontCacheTest, DrawingAndMeasuringShareOneMappingOfTheFontFile) {
  const int before = mappingsOf(kDefaultFontPath);
  ASSERT_LE(before, 1);
  {
    TtfFontCache fonts(kDefaultFontPath);
    ASSERT_NE(fonts.font("", 20), nullptr);
    ASSERT_NE(fonts.font("", 31, 2), nullptr);
    auto metrics = FreeTypeTextMetrics::open(kDefaultFontPath);
    ASSERT_NE(metrics, nullptr);
    EXPECT_TRUE(metrics->pixelWidth("帮派", 24).has_value());
    // Two font sizes and the separately opened metrics are all alive here, and they share one
    // mapping.
    EXPECT_EQ(mappingsOf(kDefaultFontPath), 1);
  }
  // The cache and metrics are gone by now, so they must have left no mapping behind.
  EXPECT_EQ(mappingsOf(kDefaultFontPath), before);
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
  // An empty environment value counts as unset, and a flag wins over the environment.
  for (const Case& c : cases) EXPECT_EQ(chooseFontPath(c.environment, c.flag), c.chosen);
}

}  // namespace
}  // namespace engine
