/*
 * Runs the launcher several times over one settings store and one writable folder, which is how a
 * restart of the process is played. A package applied by a start that never reaches the hand-over
 * is dropped by the next start and stays dropped, while a package refused before it is applied
 * leaves no such mark.
 */
#include "client/ClientContext.h"
#include "client/core/VersionRecord.h"
#include "client/core/ports/AlertService.h"
#include "client/startup/StartupFixture.h"
#include "client/startup/UpdateStartGuard.h"

namespace client::testing {
namespace {

// A server-list fetch that never ends: the start stays between the update and the hand-over.
class EndlessServerList : public ServerListService {
 public:
  // The callback is dropped uncalled, so doneCalls stays 0 and the start is never confirmed.
  void getServerList(std::function<void()>, int) override {}
};

class UpdateStartGuardTest : public StartupFixture {
 protected:
  std::size_t downloadsOf(const std::string& url) {
    return http.requestsTo(packageBase(url) + "/update-package.zip").size();
  }
};

TEST_F(UpdateStartGuardTest, StartThatEndsAfterAnUpdateDropsThatPackageForGood) {
  TestPackage broken = makePackage({{"temp/res/note.txt", "breaks the start"}});
  answerRecord(platform::Json::array({offer("p10001", 10001, broken)}));
  ctx.setServerListService(std::make_unique<EndlessServerList>());
  startLauncher();
  run(2);
  ASSERT_EQ(resources.readFile("note.txt"), "breaks the start");
  ASSERT_EQ(settings.getInt("res_version"), 10001);
  EXPECT_EQ(doneCalls, 0);

  // The process ends here; the next start finds the package unconfirmed.
  TestPackage later = makePackage({{"temp/res/other.txt", "later"}});
  answerRecord(platform::Json::array({offer("p10001", 10001, broken), offer("p10002", 10002, later)}));
  // This has to come before startLauncher(), which without its flag keeps the server-list service
  // already installed.
  ctx.setServerListService(std::make_unique<ImmediateServerList>());
  startLauncher();
  run(2);
  EXPECT_EQ(downloadsOf("p10001"), 1u);
  EXPECT_EQ(downloadsOf("p10002"), 1u);
  EXPECT_EQ(resources.readFile("note.txt"), "built-in") << "the update folder started afresh";
  EXPECT_EQ(resources.readFile("other.txt"), "later");
  EXPECT_EQ(settings.getInt("res_version"), 10002);
  EXPECT_EQ(doneCalls, 1);
  EXPECT_FALSE(settings.has(UpdateStartGuard::kUnconfirmedKey)) << "the hand-over confirms the start";
  EXPECT_TRUE(capture.contains("the last start ended after applying package 10001"));

  // A third start still passes the broken package over.
  startLauncher();
  // The hand-over has already removed the unconfirmed mark, so skipping 10001 now rests on the
  // lasting note of its failure.
  run(2);
  EXPECT_EQ(downloadsOf("p10001"), 1u);
  EXPECT_EQ(doneCalls, 2);
}

TEST_F(UpdateStartGuardTest, RefusedPackageIsNotHeldAgainstTheNextStart) {
  // The package carries a valid signature and its true size; what gets it refused is the entry
  // path that climbs out of the update folder.
  TestPackage bad = makePackage({{"../escape.txt", "x"}});
  answerRecord(platform::Json::array({offer("p10001", 10001, bad)}));
  startLauncher();
  run(2);
  ASSERT_EQ(alerts().size(), 1u);
  EXPECT_FALSE(settings.has(UpdateStartGuard::kUnconfirmedKey));
  // A new guard sees only what the launcher left in the settings.
  UpdateStartGuard guard(settings);
  EXPECT_TRUE(guard.takeUnconfirmed().empty());
  EXPECT_FALSE(guard.hasFailed(10001));
}

}  // namespace
}  // namespace client::testing
