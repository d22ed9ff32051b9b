// The client binary against the devserver with a pending package: the progress
// screen, the package applied, the server list fetched and the Login state.

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "e2e/DevserverRun.h"
#include "engine/render/PixelImage.h"

namespace {

namespace fs = std::filesystem;

class StartupEndToEndTest : public e2e::DevserverRun {
 protected:
  StartupEndToEndTest() : DevserverRun("startup_e2e", "KEEP_STARTUP_E2E") {}
};

TEST_F(StartupEndToEndTest, APendingPackageIsShownAppliedAndTheLoginStateFollows) {
  int port = startDevserver(20000, {"--offer-update"});
  ASSERT_GT(port, 0) << "the devserver did not start";
  fs::path res = resourcesFor(port);
  int status = runClient(res,
                         "wait 0.8\nscreenshot progress.png\ndump progress.json\n"
                         "wait 1.7\nscreenshot downloading.png\ndump downloading.json\n"
                         "wait 6\nscreenshot login.png\nquit\n");
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << output();

  nlohmann::json progress = nlohmann::json::parse(std::ifstream(dir / "progress.json"));
  EXPECT_NE(progress.dump().find("获取游戏版本信息中，请稍后"), std::string::npos) << progress.dump();
  auto progressShot = engine::loadPixelImage((dir / "progress.png").string());
  ASSERT_TRUE(progressShot);
  EXPECT_EQ(progressShot->width, 640);
  // The devserver sends the package over three seconds: the speed and size lines count.
  std::string downloading = nlohmann::json::parse(std::ifstream(dir / "downloading.json")).dump();
  EXPECT_NE(downloading.find("更新中，请稍后... "), std::string::npos) << downloading;
  EXPECT_NE(downloading.find("KB/s"), std::string::npos) << downloading;
  EXPECT_NE(downloading.find("KB / "), std::string::npos) << downloading;

  EXPECT_TRUE(fs::exists(dir / "data" / "vntmp" / "temp" / "res" / "update" / "devserver-note.txt"));
  std::string log = output();
  EXPECT_NE(log.find("LoginState create..."), std::string::npos) << log;
  auto loginShot = engine::loadPixelImage((dir / "login.png").string());
  ASSERT_TRUE(loginShot);
  EXPECT_EQ(loginShot->height, 1136);
}

}  // namespace
