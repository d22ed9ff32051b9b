#include <gtest/gtest.h>

#include "engine/text/TtfFontCache.h"
#include "support/Console.h"

namespace engine {
namespace {

TEST(TtfFontCacheTest, AFontThatDoesNotOpenGivesNothingAndIsReportedOnce) {
  console::Capture capture;
  TtfFontCache fonts("/no/such/font.ttf");
  EXPECT_FALSE(fonts.systemFontLoads());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(fonts.font("", 20), nullptr);
  EXPECT_EQ(capture.count("cannot open font /no/such/font.ttf"), 1);
}

TEST(TtfFontCacheTest, ALabelFontThatIsNoOutlineFontUsesTheSystemFont) {
  TtfFontCache fonts(kDefaultFontPath);
  EXPECT_EQ(fonts.font("fonts/number.fnt", 20), fonts.font("", 20));
  console::Capture capture;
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
