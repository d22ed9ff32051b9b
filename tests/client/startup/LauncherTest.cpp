/*
 * Runs the launcher from its version check to the handover, over scripted HTTP answers, stored
 * settings and a temporary update folder. A test builds packages, offers them in a version record
 * and starts the launcher; run() then lets the check, the downloads and the unpacking happen. The
 * outcome is read from the stored res_version, the resource search path, the recorded alerts and
 * doneCalls, which counts handovers. In the failures tested here the launcher stops at a dialog
 * and doneCalls stays 0. Answers and stored versions must be in place before the start.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include "client/ClientContext.h"
#include "client/core/ports/AlertService.h"
#include "client/core/ports/RecordingAlerts.h"
#include "client/language/TextTables.h"
#include "client/startup/StartupFixture.h"

namespace client::testing {
namespace {

using platform_test::ZipEntry;
using Writes = std::vector<std::int64_t>;

class LauncherTest : public StartupFixture {};

TEST_F(LauncherTest, AppliesPendingPackagesInVersionOrderAndTheLastOneWinsTheSearchPath) {
  TestPackage first = makePackage({{"temp/res/note.txt", "first"}});
  TestPackage second = makePackage({{"temp/res/note.txt", "second"}});
  TestPackage passedOver = makePackage({{"temp/res/note.txt", "passed over"}});
  // Listed out of order, as 10003, 10001, 10002, so the launcher has to sort them itself. The
  // package marked with pass must be skipped although its version lies between the two others.
  platform::Json entries = platform::Json::array();
  entries.push_back(offer("p10003", 10003, second));
  entries.push_back(offer("p10001", 10001, first));
  entries.push_back(offer("p10002", 10002, passedOver, /*pass=*/1));
  answerRecord(entries, "1.0.5");
  startLauncher();
  EXPECT_EQ(launcher().view()->statusText(), "获取游戏版本信息中，请稍后");
  EXPECT_EQ(launcher().view()->barPercent(), 100);
  run(0.1);
  EXPECT_TRUE(http.requestsTo(versionUrl()).empty()) << "the check waits 0.2 s";

  run(2);
  ASSERT_EQ(http.requestsTo(versionUrl()).size(), 1u);
  // The built-in 10000 is stored first, then each version once its package is applied. Storing
  // step by step means that a run broken off later keeps what it has already applied.
  EXPECT_EQ(settings.resVersionWrites, (Writes{10000, 10001, 10003}));
  EXPECT_EQ(settings.getText("game_version"), "1.0.5");
  EXPECT_TRUE(http.requestsTo(packageBase("p10002")).empty());
  // The update folders stand before the built-in one, so an updated file hides the built-in file
  // of the same name. Both packages write note.txt, and the later version's text remains.
  EXPECT_EQ(resources.searchPaths(), (std::vector<std::string>{updateFolder() + "temp/src/",
                                                               updateFolder() + "temp/res/", temp / "res"}));
  EXPECT_EQ(resources.readFile("note.txt"), "second");
  EXPECT_EQ(launcher().view()->statusText(), "获取服务器列表中，请稍后");
  EXPECT_EQ(immediateServerList().fetches(), 1);
  EXPECT_EQ(immediateServerList().lastVersionRecordId(), 79);
  EXPECT_EQ(doneCalls, 1);
  // Having no parent means the launcher's view was taken off the screen.
  EXPECT_EQ(launcher().view()->root().parent(), nullptr) << "the screen is removed";
  EXPECT_TRUE(alerts().empty());
}

// The tables start loading when the check first sets the folders; a package applied
// after that has them read again from the folders it leaves.
TEST_F(LauncherTest, TheTablesComeFromTheFoldersTheLastPackageLeaves) {
  std::filesystem::create_directories(temp / "res/language");
  // The built-in table exists before the start, so reading it too early would give "built-in"
  // rather than fail.
  std::ofstream(temp / "res/language/login_lang.json") << R"({"content1": "built-in"})";
  TestPackage package = makePackage({{"temp/res/language/login_lang.json", R"({"content1": "packaged"})"}});
  answerRecord(platform::Json::array({offer("p10001", 10001, package)}));
  startLauncher();
  run(2);
  ASSERT_EQ(doneCalls, 1);
  EXPECT_EQ(textsOf(ctx).text("login_lang", "content1"), "packaged");
}

TEST_F(LauncherTest, NoPendingPackageHandsOverAndStillStoresTheGameVersion) {
  TestPackage old = makePackage({{"temp/res/note.txt", "old"}});
  settings.setInt("res_version", 10005);
  // The recorder also noted the setup's own write of 10005. Clearing it lets the check below prove
  // that the launcher wrote nothing.
  settings.resVersionWrites.clear();
  // 10004 is below the stored 10005, so the package is not pending and must not even be requested.
  // The record's game version is stored all the same.
  answerRecord(platform::Json::array({offer("p10004", 10004, old)}), "1.0.7");
  startLauncher();
  run(2);
  EXPECT_EQ(settings.getText("game_version"), "1.0.7");
  EXPECT_TRUE(settings.resVersionWrites.empty());
  EXPECT_TRUE(http.requestsTo(packageBase("p10004")).empty());
  EXPECT_EQ(doneCalls, 1);
  EXPECT_EQ(resources.readFile("note.txt"), "built-in");
}

TEST_F(LauncherTest, SixthNetworkErrorOfTheRunShowsTheDownloadDialogAndConfirmQuits) {
  // Two packages: the first fails three times before it arrives, the second never does.
  TestPackage first = makePackage({{"temp/res/note.txt", "first"}});
  TestPackage second = makePackage({{"temp/res/note.txt", "second"}});
  platform::Json entries = platform::Json::array({offer("a", 10001, first), offer("b", 10002, second)});
  // Package a fails three times and arrives on the fourth request, while b fails for good. Errors
  // are counted over the whole run: 3 for a plus 3 for b make the sixth, which ends it. That is
  // why b is asked for only three times.
  for (int i = 0; i < 3; ++i) http.answer(packageBase("a") + "/update-package.zip", std::nullopt);
  http.answerAlways(packageBase("b") + "/update-package.zip", std::nullopt);
  answerRecord(entries);
  startLauncher();
  run(2);

  EXPECT_EQ(http.requestsTo(packageBase("a") + "/update-package.zip").size(), 4u);
  EXPECT_EQ(http.requestsTo(packageBase("b") + "/update-package.zip").size(), 3u);
  ASSERT_EQ(alerts().size(), 1u);
  EXPECT_EQ(alerts()[0].text, "更新包下载失败，请保证在网络通畅的情况下进行游戏");
  EXPECT_EQ(alerts()[0].title, "提  示");
  EXPECT_TRUE(alerts()[0].confirmOnly);
  // Package a was applied before the run failed, so its version stays stored, and confirming the
  // dialog does not take it back.
  EXPECT_EQ(settings.getInt("res_version"), 10001);
  EXPECT_EQ(doneCalls, 0);
  EXPECT_TRUE(recordedAlertsOf(ctx)->confirmLast());
  EXPECT_EQ(settings.getInt("res_version"), 10001);
  EXPECT_TRUE(ctx.quitRequested());
}

// Packages that must never be applied, each next to a good one.
struct RefusedPackage {
  // Also used as the name of the generated test, which is why it holds letters only.
  const char* what;
  // A function rather than a finished package, so the package is built while its test runs and not
  // when the table is initialised.
  std::function<TestPackage()> make;
};

TestPackage goodPackage() { return makePackage({{"temp/res/note.txt", "good"}}); }

const RefusedPackage kRefusedPackages[] = {
    {"EntryLeavingTheFolder",
     [] {
       // The first entry is harmless and the second climbs out of the folder. Refusing only the
       // bad entry would leave fine.txt behind, which the folder comparison would catch.
       return makePackage({{"temp/res/fine.txt", "ok"}, {"../../x", "out"}});
     }},
    {"SignedByAnotherKey",
     [] {
       // The zip itself stays untouched; only the signature is made with a different key.
       TestPackage package = goodPackage();
       package.signature =
           signatureFileFor(package.zip, "00000000000000000000000000000000000000000000000000000000000000ff");
       return package;
     }},
    {"SizeUnlikeTheRecord",
     [] {
       // The zip and its signature still match. Only the size stated in the record is wrong, by 5
       // KB.
       TestPackage package = goodPackage();
       package.sizeKb += 5;
       return package;
     }},
    {"UnreadableSignature",
     [] {
       TestPackage package = goodPackage();
       package.signature = "not hex at all";
       return package;
     }},
};

class RefusedPackageTest : public StartupFixture, public ::testing::WithParamInterface<RefusedPackage> {};

TEST_P(RefusedPackageTest, ShowsTheUpdateErrorAndLeavesTheFolderAsItWas) {
  std::filesystem::create_directories(updateFolder() + "temp/res");
  std::ofstream(updateFolder() + "temp/res/kept.txt") << "from an earlier package";
  // Taken once the earlier package's file is in place and before the launcher starts. Equality
  // afterwards means that nothing was added and that kept.txt was not lost.
  auto before = platform_test::snapshot(updateFolder());
  settings.setInt("res_version", 10000);
  answerRecord(platform::Json::array({offer("p", 10001, GetParam().make())}));
  startLauncher();
  run(2);

  ASSERT_EQ(alerts().size(), 1u);
  EXPECT_EQ(alerts()[0].text, "更新出错，请重启游戏");
  EXPECT_EQ(alerts()[0].title, "提  示");
  EXPECT_TRUE(alerts()[0].confirmOnly);
  EXPECT_EQ(platform_test::snapshot(updateFolder()), before);
  // The snapshot covers the update folder alone, so a file written above it has to be looked for
  // separately.
  EXPECT_FALSE(std::filesystem::exists(temp / "x"));
  EXPECT_FALSE(std::filesystem::exists(temp / "data/x"));
  EXPECT_EQ(doneCalls, 0);
  // Confirming quits the client. The stored version must still be 10000, as the refused package
  // never counted as applied.
  EXPECT_TRUE(recordedAlertsOf(ctx)->confirmLast());
  EXPECT_EQ(settings.getInt("res_version"), 10000);
  EXPECT_TRUE(ctx.quitRequested());
}

INSTANTIATE_TEST_SUITE_P(Packages, RefusedPackageTest, ::testing::ValuesIn(kRefusedPackages),
                         [](const auto& param) { return std::string(param.param.what); });

// The counterpart to the refusals: the same package without any alteration goes through, so each
// refusal is due to its one change and not to the way these packages are made.
TEST_F(LauncherTest, TheGoodPackageOfTheRefusedOnesIsApplied) {
  answerRecord(platform::Json::array({offer("p", 10001, goodPackage())}));
  startLauncher();
  run(2);
  EXPECT_TRUE(alerts().empty());
  EXPECT_EQ(settings.getInt("res_version"), 10001);
  EXPECT_EQ(resources.readFile("note.txt"), "good");
}

TEST_F(LauncherTest, StoredVersionBelowTheBuiltInOneRemovesTheUpdateFolder) {
  std::filesystem::create_directories(updateFolder() + "temp/res");
  std::ofstream(updateFolder() + "temp/res/note.txt") << "stale";
  // 9000 is below the built-in 10000, so the update folder belongs to an older installation and
  // its files would hide newer built-in ones. The launcher deletes it, resets both stored versions
  // and goes straight to the server list without a single HTTP request.
  settings.setInt("res_version", 9000);
  settings.setText("game_version", "1.0.1");
  startLauncher();
  run(2);
  EXPECT_FALSE(std::filesystem::exists(updateFolder()));
  EXPECT_EQ(settings.getText("game_version"), "1.0.4");
  EXPECT_EQ(settings.getInt("res_version"), 10000);
  EXPECT_TRUE(http.requests().empty());
  EXPECT_EQ(resources.readFile("note.txt"), "built-in");
  EXPECT_EQ(immediateServerList().fetches(), 1);
  EXPECT_EQ(doneCalls, 1);
}

TEST_F(LauncherTest, ReviewAnswerOfTheBuiltInVersionSkipsTheUpdateAndMarksReviewMode) {
  std::filesystem::create_directories(updateFolder() + "temp/res");
  std::ofstream(updateFolder() + "temp/res/note.txt") << "updated";
  // Together with the updated note.txt this is the state in which the update folder would normally
  // win. Reading "built-in" at the end shows that review mode leaves the folder out of the search
  // path.
  settings.setInt("res_version", 10001);
  buildOf(ctx).VARNOLT_SDK_TYPE = "appstore";
  settingsUnderTest.sdk_version_id["appstore"] = 90;
  // The answer equals the built-in game version, which is what switches review mode on.
  http.answerAlways(std::string(kHost) + "/version.php", "1.0.4");
  http.answerAlways(std::string(kHost) + "/Home/Server/getServer?id=90&channel_id=11112&game_name=vesk_br",
                    "[]");
  http.answerAlways(std::string(kHost) + "/rpc/notice.php?type=90", "{}");
  // The real server list service is needed here, because the channel 11112 in its request shows
  // that review mode was set before the list was fetched.
  startLauncher(/*realServerList=*/true);
  run(2);
  EXPECT_TRUE(buildOf(ctx).VARNOLT_EXAMINE);
  EXPECT_TRUE(http.requestsTo(std::string(kHost) + "/Home/Platform").empty());
  EXPECT_EQ(resources.readFile("note.txt"), "built-in") << "the update folder is not used";
  EXPECT_EQ(http.requestsTo(std::string(kHost) + "/Home/Server/getServer?id=90&channel_id=11112").size(), 1u);
  EXPECT_EQ(doneCalls, 1);
}

TEST_F(LauncherTest, AnyOtherReviewAnswerRunsTheNormalCheck) {
  buildOf(ctx).VARNOLT_SDK_TYPE = "appstore";
  settingsUnderTest.sdk_version_id["appstore"] = 90;
  // The answer must match exactly: a lower version, the right one with a line break after it and
  // no answer at all each lead to the normal check.
  for (std::optional<std::string> answer :
       {std::optional<std::string>("1.0.3"), std::optional<std::string>("1.0.4\n"),
        std::optional<std::string>()}) {
    SCOPED_TRACE(answer.value_or("no answer"));
    http.answer(std::string(kHost) + "/version.php", answer);
    http.answer(versionUrl(90), R"({"game_version":"1.0.4","res_version":[]})");
    // A new launcher for each pass, so that no state carries over. Running 0.3 s is enough to get
    // past the 0.2 s wait before the check.
    Launcher check(ctx, files, settingsUnderTest, builtInFolders());
    check.start([] {});
    run(0.3);
    EXPECT_FALSE(buildOf(ctx).VARNOLT_EXAMINE);
  }
  // One version request per pass, all with the id 90 registered for this SDK type.
  EXPECT_EQ(http.requestsTo(versionUrl(90)).size(), 3u);
}

TEST_F(LauncherTest, UnreadableRecordsCountAsNoAnswerAndTheLastHostEndsInTheNetworkDialog) {
  settingsUnderTest.urls.getVersionType = {"http://one", "http://two", "http://three"};
  auto at = [](const char* host) {
    return std::string(host) + "/Home/Platform/getData?id=79&game_name=vesk_br";
  };
  // Each host fails in its own way: a page that is not JSON, a record without res_version, and no
  // answer. An unusable answer moves on to the next host just as silence does.
  http.answer(at("http://one"), "<html>busy</html>");
  http.answer(at("http://two"), R"({"game_version":"1.0.4"})");
  http.answer(at("http://three"), std::nullopt);
  startLauncher();
  run(2);
  // Each of the three hosts is asked once; the dialog comes after the last, with no second round.
  EXPECT_EQ(http.requests().size(), 3u);
  ASSERT_EQ(alerts().size(), 1u);
  EXPECT_EQ(alerts()[0].text, "您的网络不稳定，请保证在网络通畅的情况下进行游戏");
  EXPECT_TRUE(alerts()[0].confirmOnly);
  EXPECT_TRUE(recordedAlertsOf(ctx)->confirmLast());
  EXPECT_TRUE(ctx.quitRequested());
  EXPECT_EQ(doneCalls, 0);
}

TEST_F(LauncherTest, TheShippedSettingsRefuseAPackageSignedWithTheDevserversKey) {
  platform::LocalFileUtils source(CLIENT_SOURCE_RES_DIR);
  StartupSettings shipped =
      loadStartupSettings(source, std::string(CLIENT_SOURCE_RES_DIR) + "/config/startup.json");
  // The shipped file and the default in the code must agree, so a settings file that names no key
  // cannot bring in a different one.
  EXPECT_EQ(shipped.packagePublicKeyHex, StartupSettings::kReleasePackagePublicKeyHex);
  EXPECT_EQ(StartupSettings{}.packagePublicKeyHex, StartupSettings::kReleasePackagePublicKeyHex);
  // Only the key is taken from the shipped settings; hosts and ids stay those of the test. The
  // package is properly signed, but with the tests' key, so it must be refused.
  settingsUnderTest.packagePublicKeyHex = shipped.packagePublicKeyHex;
  TestPackage signedForTests = makePackage({{"temp/res/note.txt", "anyone's"}});
  answerRecord(platform::Json::array({offer("p10001", 10001, signedForTests)}));
  startLauncher();
  run(2);
  EXPECT_EQ(resources.readFile("note.txt"), "built-in");
  ASSERT_EQ(alerts().size(), 1u);
  EXPECT_EQ(alerts()[0].text, "更新出错，请重启游戏");
  EXPECT_TRUE(capture.contains("failed its check"));
}

TEST_F(LauncherTest, VersionRecordOverTheServiceCapCountsAsNoAnswer) {
  TestPackage package = makePackage({{"temp/res/note.txt", "new"}});
  // The filler under "_" pushes the record over the cap while it remains valid JSON with a good
  // package. Only its length can be the reason that the package is never requested.
  platform::Json record{{"game_version", "1.0.4"},
                        {"res_version", platform::Json::array({offer("p10001", 10001, package)})},
                        {"_", std::string(platform::kServiceAnswerBytes, 'x')}};
  http.answerAlways(versionUrl(), platform::dumpJson(record));
  startLauncher();
  run(2);
  EXPECT_TRUE(http.requestsTo(packageBase("p10001")).empty());
  ASSERT_EQ(alerts().size(), 1u);
  EXPECT_EQ(alerts()[0].text, "您的网络不稳定，请保证在网络通畅的情况下进行游戏");
}

TEST_F(LauncherTest, AnUpdaterWithNoNewVersionHandsOverWithoutRaisingTheStoredVersion) {
  TestPackage first = makePackage({{"temp/res/note.txt", "first"}});
  TestPackage second = makePackage({{"temp/res/note.txt", "second"}});
  platform::Json entries = platform::Json::array({offer("a", 10001, first), offer("b", 10002, second)});
  // With an empty version answer the updater finds nothing new for package a. The launcher then
  // hands over without going on to b and leaves the stored version at 10000, so neither package is
  // recorded as applied.
  http.answerAlways(packageBase("a") + "/version.php", "");  // names no version
  answerRecord(entries);
  startLauncher();
  run(2);
  EXPECT_EQ(settings.getInt("res_version"), 10000);
  EXPECT_TRUE(http.requestsTo(packageBase("b")).empty());
  EXPECT_EQ(doneCalls, 1);
}

TEST_F(LauncherTest, DownloadShowsTheFiguresOfTheWholeRun) {
  TestPackage first = makePackage({{"temp/res/note.txt", std::string(3000, 'a'), 0, true}});
  platform::Json entries = platform::Json::array({offer("a", 10001, first)});
  answerRecord(entries);
  http.answerAlways(packageBase("a") + "/update-package.zip", std::nullopt);
  // Gives the download one good answer, while the standing answer for the same address is a
  // failure.
  http.answer(packageBase("a") + "/update-package.zip", first.zip);
  startLauncher();
  run(0.3);
  // Read after 0.3 s, just past the 0.2 s wait, so that the figures are those of this one
  // download.
  const DownloadProgress& figures = launcher().progress();
  // The total is the record's size in KB, cut to one decimal rather than rounded, so the
  // expectation uses the same function.
  EXPECT_EQ(figures.total_size(), cutDecimals(first.sizeKb, 1));
  EXPECT_EQ(figures.dled_size(), figures.total_size());
  EXPECT_EQ(figures.dl_speed(), 0) << "the first report of a run only takes the sample time";
}

}  // namespace
}  // namespace client::testing
