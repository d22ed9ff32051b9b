/*
 * Checks how a list of command line arguments becomes either an AppOptions or an error text, the
 * two alternatives of the variant that parseAppOptions returns. Accepted input goes through a
 * helper that unwraps the options, while refused input is compared with the exact message. Flags
 * the application declares itself are passed as a second argument and come back in a map.
 */
#include <gtest/gtest.h>

#include "engine/app/AppOptions.h"

namespace engine {
namespace {

// The streamed std::get runs only when the expectation fails, so it does not throw on good
// options. After a failure default options are returned and the test goes on.
AppOptions parsed(const std::vector<std::string>& args, const std::set<std::string>& extra = {}) {
  auto result = parseAppOptions(args, extra);
  EXPECT_TRUE(std::holds_alternative<AppOptions>(result)) << std::get<std::string>(result);
  return std::holds_alternative<AppOptions>(result) ? std::get<AppOptions>(result) : AppOptions{};
}

TEST(AppOptionsTest, ReadsEveryFlagInBothSpellings) {
  AppOptions options = parsed({"--headless", "--script", "a.txt", "--seconds=2.5", "--data-dir", "/tmp/d",
                               "--res-dir=/r", "--font", "/f.ttf", "--realtime"});
  EXPECT_TRUE(options.headless);
  EXPECT_FALSE(options.offscreen);
  EXPECT_TRUE(options.realtime);
  EXPECT_EQ(options.script, "a.txt");
  EXPECT_EQ(options.seconds, 2.5);
  EXPECT_EQ(options.dataDir, "/tmp/d");
  EXPECT_EQ(options.resDir, "/r");
  EXPECT_EQ(options.font, "/f.ttf");
  EXPECT_EQ(parsed({"--record", "r.txt"}).record, "r.txt");
  EXPECT_FALSE(parsed({}).seconds);
}

TEST(AppOptionsTest, ApplicationFlagsAreKeptForTheApplication) {
  // A declared name ending in "=" takes a value, one without it is a plain switch stored with an
  // empty text. The map's keys leave out the "=".
  AppOptions options = parsed({"--server", "127.0.0.1:8001", "--verbose"}, {"--server=", "--verbose"});
  EXPECT_EQ(options.extra.at("--server"), "127.0.0.1:8001");
  EXPECT_EQ(options.extra.at("--verbose"), "");
}

TEST(AppOptionsTest, RefusesWhatItCannotHonour) {
  // A number alone is not enough for --seconds: negative and infinite ones are refused too. An
  // empty value after "=" counts as missing, and a switch given a value is reported as unknown,
  // with the whole argument quoted.
  struct Case {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--fast"}, "unknown flag --fast"},
      {{"--script"}, "--script needs a value"},
      {{"--script="}, "--script needs a value"},
      {{"--seconds", "soon"}, "--seconds needs a number of seconds"},
      {{"--seconds", "-1"}, "--seconds needs a number of seconds"},
      {{"--seconds", "inf"}, "--seconds needs a number of seconds"},
      {{"--headless", "--offscreen"}, "--headless and --offscreen exclude each other"},
      {{"--headless", "--record", "r.txt"}, "--record needs a window"},
      {{"--headless=yes"}, "unknown flag --headless=yes"},
  };
  for (const Case& c : cases) {
    auto result = parseAppOptions(c.args);
    ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.error;
    EXPECT_EQ(std::get<std::string>(result), c.error);
  }
}

}  // namespace
}  // namespace engine
