/*
 * Runs ResourceUpdater end to end against a local HTTP server: version check, package download,
 * verification, unpacking and the record of applied versions. Downloads move on when http is
 * pumped, and results of background work arrive when tasks is pumped, so a test has to pump both
 * to see an update through. The cases cover success, a repeated version, failures that must leave
 * the disk unchanged, release during a download, and a verifier that blocks.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "platform/PumpUntil.h"
#include "platform/TempFolder.h"
#include "platform/ZipBuilder.h"
#include "platform/files/LocalFileUtils.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/tasks/ThreadTasks.h"
#include "platform/updater/ResourceUpdater.h"
#include "tools/peers/http/HttpServices.h"

namespace platform {
namespace {

using platform_test::buildZip;
using platform_test::snapshot;

// Gives each test its own server, client, task queue and temporary folder. The order of the
// members matters: files is built from root and folder from files, so they must be declared in
// that sequence.
class ResourceUpdaterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(services.start());
    // Created up front, so snapshots taken before and after a failed update both contain the
    // folder.
    files.createDirectory(folder);
  }

  std::string packageDir() const { return services.baseUrl() + "/resource/brin/p10001"; }

  void serve(const std::string& package, const std::string& version = "10001") {
    services.answer("/resource/brin/p10001/update-package.zip",
                    peers::HttpAnswer::ok(package, "application/zip"));
    services.answer("/resource/brin/p10001/version.php", peers::HttpAnswer::ok(version, "text/plain"));
  }

  // Runs check and update to their end; the outcome reported, or nothing for success.
  std::optional<UpdateError> run(ResourceUpdater& updater) {
    bool finished = false;
    // Stays empty unless the error handler runs, which is how success is told apart from failure.
    // The pumpUntil check catches the third possibility, that neither handler was called.
    std::optional<UpdateError> outcome;
    updater.setHandlers({.error =
                             [&](UpdateError error) {
                               outcome = error;
                               finished = true;
                             },
                         .progress = [&](int percent) { percents.push_back(percent); },
                         .bytes = {},
                         .success = [&] { finished = true; }});
    // With no new version this callback starts nothing; the run then ends through the error
    // handler with NoNewVersion.
    updater.checkUpdate([&](bool newVersion) {
      if (newVersion) updater.update();
    });
    EXPECT_TRUE(platform_test::pumpUntil(
        [&] {
          // Both are pumped in each round because an update passes from the download to background
          // work and back; pumping one alone would leave it stuck halfway.
          http.pump();
          tasks.pump();
        },
        [&] { return finished; }));
    return outcome;
  }

  peers::HttpServices services;
  CurlHttpClient http;
  ThreadTasks tasks;
  platform_test::TempFolder root;
  LocalFileUtils files{root.path().string()};
  std::string folder = files.writablePath() + "vntmp/";
  std::vector<int> percents;
};

TEST_F(ResourceUpdaterTest, GoodPackageLandsInTheUpdateFolderOnceThenNoNewVersion) {
  // Stored uncompressed, so the download really is about 300000 bytes long and not a short
  // deflated run of one letter.
  serve(buildZip({{"temp/res/login/res/arrow.png", std::string(300000, 'p'), 0, true},
                  {"temp/src/main.lua", "print(1)"}}));
  ResourceUpdater updater(http, tasks, files, packageDir() + "/update-package.zip",
                          packageDir() + "/version.php", folder);
  EXPECT_EQ(run(updater), std::nullopt);
  EXPECT_EQ(files.readFile(folder + "temp/src/main.lua"), "print(1)");
  EXPECT_EQ(files.readFile(folder + "temp/res/login/res/arrow.png")->size(), 300000u);
  ASSERT_FALSE(percents.empty());
  EXPECT_EQ(percents.back(), 100);
  // Percentages may repeat but must not go back.
  EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));

  // A fresh updater on the same folder has no memory of the first run, so it can know the version
  // was applied only from what was written to disk.
  ResourceUpdater again(http, tasks, files, packageDir() + "/update-package.zip",
                        packageDir() + "/version.php", folder);
  EXPECT_EQ(run(again), UpdateError::NoNewVersion);
  // The package was fetched once in total: the second run stopped after reading the version.
  EXPECT_EQ(services.requestsTo("/resource/brin/p10001/update-package.zip").size(), 1u);
}

TEST_F(ResourceUpdaterTest, VersionTextOfInvalidUtf8IsNotedAndNotAppliedTwice) {
  // These two bytes can never occur in valid UTF-8, so the version has to be recorded in a form
  // that survives writing and reading back; otherwise the second run would apply the package
  // again.
  serve(buildZip({{"temp/src/main.lua", "print(2)"}}), "\xff\xfe");
  ResourceUpdater updater(http, tasks, files, packageDir() + "/update-package.zip",
                          packageDir() + "/version.php", folder);
  EXPECT_EQ(run(updater), std::nullopt);
  EXPECT_TRUE(files.readFile(folder + ResourceUpdater::kAppliedVersionsFile).has_value());

  ResourceUpdater again(http, tasks, files, packageDir() + "/update-package.zip",
                        packageDir() + "/version.php", folder);
  EXPECT_EQ(run(again), UpdateError::NoNewVersion);
}

TEST_F(ResourceUpdaterTest, EscapingCutOffMissingOrRefusedPackagesChangeNothing) {
  std::string good = buildZip({{"temp/res/a.txt", std::string(100000, 'a'), 0, true}});
  peers::HttpAnswer cut = peers::HttpAnswer::ok(good, "application/zip");
  // The connection ends after half the body, so the client must report a network error and not
  // pass the partial archive on to be unpacked.
  cut.cutAfter = good.size() / 2;
  struct Case {
    const char* what;
    std::optional<peers::HttpAnswer> package;  // nothing: not served at all
    std::optional<peers::HttpAnswer> version;
    UpdateError expected;
    // Only the last case sets this to false: its archive is good, and the verifier's refusal alone
    // must produce the Unpack error.
    bool verified = true;
  };
  std::vector<Case> cases = {
      {"escaping entry", peers::HttpAnswer::ok(buildZip({{"temp/ok.txt", "ok"}, {"../../x", "evil"}})),
       peers::HttpAnswer::ok("10001"), UpdateError::Unpack},
      {"cut off mid-download", cut, peers::HttpAnswer::ok("10001"), UpdateError::Network},
      {"dropped", peers::HttpAnswer::dropped(), peers::HttpAnswer::ok("10001"), UpdateError::Network},
      {"package missing", std::nullopt, peers::HttpAnswer::ok("10001"), UpdateError::Network},
      {"version file missing", peers::HttpAnswer::ok(good), std::nullopt, UpdateError::Network},
      {"empty version file", peers::HttpAnswer::ok(good), peers::HttpAnswer::ok(" \n"),
       UpdateError::NoNewVersion},
      {"not a zip", peers::HttpAnswer::ok("<html>oops</html>"), peers::HttpAnswer::ok("10001"),
       UpdateError::Unpack},
      {"fails its check", peers::HttpAnswer::ok(good), peers::HttpAnswer::ok("10001"), UpdateError::Unpack,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The server is shared by all cases, so answers of the previous case are dropped first;
    // without this, "package missing" would still be served the earlier package.
    services.forget("/resource/brin/p10001/update-package.zip");
    services.forget("/resource/brin/p10001/version.php");
    if (c.package) services.answer("/resource/brin/p10001/update-package.zip", *c.package);
    if (c.version) services.answer("/resource/brin/p10001/version.php", *c.version);
    // Taken anew for each case because the root is shared as well; each failure is measured
    // against the state just before it.
    auto before = snapshot(root.path());
    ResourceUpdater updater(http, tasks, files, packageDir() + "/update-package.zip",
                            packageDir() + "/version.php", folder);
    updater.setVerifier([&](std::string_view) { return c.verified; });
    EXPECT_EQ(run(updater), c.expected);
    EXPECT_EQ(snapshot(root.path()), before);
    EXPECT_FALSE(std::filesystem::exists(root.path() / "x"));
  }
}

TEST_F(ResourceUpdaterTest, ReleasingTheUpdaterMidDownloadSilencesIt) {
  // The delay keeps the answer outstanding while the updater is destroyed at the end of the block
  // below.
  peers::HttpAnswer slow = peers::HttpAnswer::ok(buildZip({{"a", "a"}}));
  slow.delay = std::chrono::milliseconds(300);
  services.answer("/resource/brin/p10001/update-package.zip", slow);
  bool reported = false;
  {
    // With an empty version address the test calls update directly, without a check first.
    ResourceUpdater updater(http, tasks, files, packageDir() + "/update-package.zip", "", folder);
    updater.setHandlers(
        {.error = [&](UpdateError) { reported = true; }, .success = [&] { reported = true; }});
    updater.update();
    http.pump();
  }
  // Pumped until the client has no request left, so a late answer would have had its chance to
  // reach the handlers before they are checked.
  platform_test::pumpUntil([&] { http.pump(); }, [&] { return http.pending() == 0; });
  EXPECT_FALSE(reported);
  EXPECT_FALSE(files.fileExists(folder + "a"));
}

TEST_F(ResourceUpdaterTest, CheckingAndUnpackingRunWhileTheEngineThreadGoesOn) {
  serve(buildZip({{"temp/src/main.lua", "print(3)"}}));
  ResourceUpdater updater(http, tasks, files, packageDir() + "/update-package.zip", "", folder);
  std::promise<void> release;
  // The verifier holds its own copy of the shared future and waits on it until the test sets the
  // promise.
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> checking{false};
  bool succeeded = false;
  updater.setVerifier([released, &checking](std::string_view) {
    checking = true;
    released.wait();
    return true;
  });
  updater.setHandlers({.success = [&] { succeeded = true; }});
  updater.update();
  // Only http is pumped here. If the verifier ran on this thread, its wait would block inside the
  // pump and this line would never finish.
  ASSERT_TRUE(platform_test::pumpUntil([&] { http.pump(); }, [&] { return checking.load(); }));
  // Ten rounds stand for frames of the engine: they must return while the verifier still waits,
  // and must not report success early.
  for (int frame = 0; frame < 10; ++frame) {
    http.pump();
    tasks.pump();
  }
  EXPECT_TRUE(updater.busy());
  EXPECT_FALSE(succeeded);
  release.set_value();
  // The download is over by now, so pumping tasks alone must be enough to deliver the success.
  ASSERT_TRUE(platform_test::pumpUntil([&] { tasks.pump(); }, [&] { return succeeded; }));
  EXPECT_EQ(files.readFile(folder + "temp/src/main.lua"), "print(3)");
}

}  // namespace
}  // namespace platform
