/*
 * Checks the rules behind the start-up update without a client or a network: percentages and times
 * are fed in by hand, and records, settings and keys are given as text. Progress depends on the
 * order startRun(), startPackage(), report(), since a report's percentage is taken of the package
 * last started. Malformed input has to end in an empty record, an error text or a refusal.
 */
#include <gtest/gtest.h>

#include "client/startup/DownloadProgress.h"
#include "client/startup/PackageVerifier.h"
#include "client/startup/StartupSettings.h"
#include "client/startup/VersionRecordReader.h"

namespace client {
namespace {

TEST(DownloadProgressTest, FiguresOfTheFirstReportAreCutAsThePlayerSeesThem) {
  DownloadProgress progress;
  progress.startRun(1000.25 + 500);
  EXPECT_EQ(progress.total_size(), 1500.2);
  progress.startPackage(1000.25);
  // Half of 1000.25 KB is 500.125 KB, which curr_size() keeps in full. The share is a little over
  // 33.335 %, so rounding would show 33.34 where cutting gives 33.33. One report has no earlier
  // sample, hence speed 0.
  progress.report(50, 10.0);
  EXPECT_EQ(progress.curr_size(), 500.125);
  EXPECT_EQ(progress.sizeLine(), "500.1KB / 1500.2KB (33.33%)");
  EXPECT_EQ(progress.statusLine(), "更新中，请稍后... 0KB/s");
}

TEST(DownloadProgressTest, SpeedIsMeasuredBetweenReportsAndKeptWithoutElapsedTime) {
  DownloadProgress progress;
  progress.startRun(1000);
  progress.startPackage(1000);
  progress.report(10, 1.0);  // sample time only
  progress.report(30, 1.5);  // 200 KB in 0.5 s
  EXPECT_EQ(progress.dl_speed(), 400);
  // The size sample still moves on to 400 KB here, so the next report measures 10 KB over 3 s. Had
  // it stayed at 300 KB, the speed would come out as 37, not 4.
  progress.report(40, 1.5);  // no time has passed
  EXPECT_EQ(progress.dl_speed(), 400);
  progress.report(41, 4.5);  // 10 KB in 3 s rounds up
  EXPECT_EQ(progress.dl_speed(), 4);
  EXPECT_EQ(progress.statusLine(), "更新中，请稍后... 4KB/s");
  EXPECT_EQ(progress.sizeLine(), "410KB / 1000KB (41%)");
}

TEST(DownloadProgressTest, ARetriedPackageCountsAgainUpToTheTotalAndNothingPendingIsFull) {
  DownloadProgress progress;
  progress.startRun(100);
  progress.startPackage(100);
  progress.report(80, 1);
  progress.startPackage(100);  // downloaded again after a network error
  // The 80 KB of the first try stay counted; 160 KB is then held at the total of 100.
  progress.report(80, 2);
  EXPECT_EQ(progress.dled_size(), 100);
  EXPECT_EQ(progress.percent(), 100);

  DownloadProgress empty;
  empty.startRun(0);
  empty.startPackage(0);
  empty.report(100, 1);
  EXPECT_EQ(empty.percent(), 100);
  EXPECT_EQ(empty.sizeLine(), "0KB / 0KB (100%)");
}

TEST(VersionRecordReaderTest, ReadsNumbersOrTheirTextsAndRefusesWhatIsNoRecord) {
  auto record = readVersionRecord(
      R"({"game_version":"1.0.5","res_version":[{"version":"10002","pass":0,"size":" 12.5","url":"a"},
                                                 {"version":10001,"pass":"1","size":3,"url":"b"}]})");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->game_version, "1.0.5");
  ASSERT_EQ(record->res_version.size(), 2u);
  // Entries keep the record's order: 10002 stays first although 10001 is lower.
  EXPECT_EQ(record->res_version[0].version, 10002);
  EXPECT_EQ(record->res_version[0].size, 12.5);
  EXPECT_EQ(record->res_version[1].pass, 1);
  // One bad entry refuses the whole record. As a size, 1e300 fits a double and is still refused;
  // "1e999" is beyond a double's range.
  for (const char* broken :
       {"", "[]", "<html>", R"({"game_version":"1.0.4"})", R"({"res_version":[]})",
        R"({"game_version":1,"res_version":[]})",
        R"({"game_version":"1","res_version":[{"version":"x","pass":0,"size":1,"url":"a"}]})",
        R"({"game_version":"1","res_version":[{"version":1,"pass":0,"size":1}]})",
        R"({"game_version":"1","res_version":[{"version":1,"pass":0,"size":-1,"url":"a"}]})",
        R"({"game_version":"1","res_version":[{"version":1,"pass":0,"size":1e300,"url":"a"}]})",
        R"({"game_version":"1","res_version":[{"version":"1e999","pass":0,"size":1,"url":"a"}]})",
        R"({"game_version":"1","res_version":[5]})"}) {
    EXPECT_FALSE(readVersionRecord(broken)) << broken;
  }
}

TEST(PackageVerifierTest, AMalformedPublicKeyRefusesEverything) {
  // The last key is valid hex but holds 16 bytes, where Ed25519 needs 32. The signature has its
  // full 128 digits, so its length is not the reason.
  for (const char* key : {"", "zz", "78f970b83f88d01eeacbab55cd43591f"}) {
    EXPECT_FALSE(PackageVerifier(key).accepts("", std::string(128, '0'), 0)) << key;
  }
}

// The coarser the announced figure, the wider its room: 2000 may stand for 1000.5 but not for
// 3000, while 1995 takes 1995.3 and refuses 1993.9, only 1.1 away.
TEST(PackageVerifierTest, ASizeIsRefusedOnlyWhenTheRecordCouldNotHaveRoundedToIt) {
  struct Case {
    double actual, announced;
    bool accepted;
  } cases[] = {
      {1995.3, 2000, true},    {2049.5, 2000, true},   {1000.5, 2000, true}, {3000, 2000, false},
      {1500.25, 1500.2, true}, {1499.4, 1500.2, true}, {1995.3, 1995, true}, {1993.9, 1995, false},
      {12.7, 7.7, false},      {0.4, 0, true},         {1.2, 0, false},      {5, -5, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sizeCouldRoundTo(c.actual, c.announced), c.accepted) << c.actual << " as " << c.announced;
  }
}

TEST(StartupSettingsTest, AFileOverridesWhatItNamesAndRefusesUnknownOrMalformedKeys) {
  // The key "_" passes as a note, although other unknown keys make the file fail.
  auto result = overrideStartupSettings(StartupSettings{}, R"({
      "_": "local play", "getVersionType": ["http://a", "http://b"], "noticeHost": "http://n",
      "sdk_version_id": {"appstore": 90}})");
  ASSERT_TRUE(std::holds_alternative<StartupSettings>(result));
  const auto& settings = std::get<StartupSettings>(result);
  EXPECT_EQ(settings.urls.getVersionType, (std::vector<std::string>{"http://a", "http://b"}));
  EXPECT_EQ(settings.urls.noticeHost, "http://n");
  EXPECT_EQ(settings.versionRecordId("appstore"), 90);
  EXPECT_EQ(settings.versionRecordId("android"), 79);
  EXPECT_EQ(settings.packagePublicKeyHex, StartupSettings::kReleasePackagePublicKeyHex);
  // Each of these yields the error text in place of settings, never a partly changed set.
  for (const char* bad : {"[]", R"({"getVersionTyp":["x"]})", R"({"getVersionType":[]})",
                          R"({"packagePublicKey":"abc"})", R"({"sdk_version_id":{"x":"1"}})"}) {
    EXPECT_TRUE(std::holds_alternative<std::string>(overrideStartupSettings(StartupSettings{}, bad))) << bad;
  }
}

}  // namespace
}  // namespace client
