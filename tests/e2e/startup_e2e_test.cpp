// The client binary against the devserver with a pending package: the progress
// screen, the package applied, the server list fetched and the Login state.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/render/PixelImage.h"

namespace {

namespace fs = std::filesystem;

class StartupEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("startup_e2e_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    ASSERT_TRUE(fs::exists(client)) << "build the client target first: " << client;
    ASSERT_TRUE(fs::exists(devserver)) << "build the devserver target first: " << devserver;
  }
  void TearDown() override {
    if (devserverPid > 0) {
      kill(devserverPid, SIGTERM);
      waitpid(devserverPid, nullptr, 0);
    }
    if (getenv("KEEP_STARTUP_E2E") == nullptr) fs::remove_all(dir);
  }

  // Starts the devserver on free ports; its HTTP port, or 0.
  int startDevserver() {
    int httpPort = 20000 + getpid() % 20000;
    devserverPid = fork();
    if (devserverPid == 0) {
      std::string log = (dir / "devserver.txt").string();
      FILE* out = freopen(log.c_str(), "w", stdout);
      (void)out;
      std::string http = std::to_string(httpPort), game = std::to_string(httpPort + 1);
      execl(devserver.c_str(), "devserver", "--offer-update", "--http-port", http.c_str(), "--game-port",
            game.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    for (int i = 0; i < 200; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
      std::ifstream in(dir / "devserver.txt");
      std::string text{std::istreambuf_iterator<char>(in), {}};
      if (text.find("devserver ready") != std::string::npos) return httpPort;
    }
    return 0;
  }

  // A resource folder that is the source tree's res/ with start-up settings pointing at `httpPort`.
  fs::path resourcesFor(int httpPort) {
    fs::path res = dir / "res";
    fs::create_directories(res / "config");
    for (const auto& entry : fs::directory_iterator(CLIENT_SOURCE_RES_DIR)) {
      if (entry.path().filename() != "config")
        fs::create_directory_symlink(entry.path(), res / entry.path().filename());
    }
    fs::path config = fs::path(CLIENT_SOURCE_RES_DIR) / "config";
    if (fs::exists(config)) {
      for (const auto& entry : fs::directory_iterator(config)) {
        fs::create_symlink(entry.path(), res / "config" / entry.path().filename());
      }
    }
    std::string host = "http://127.0.0.1:" + std::to_string(httpPort);
    nlohmann::json settings = {
        {"getVersionType", {host}},      {"getPackageType", {host}}, {"getVersionTypeFanti", {host}},
        {"getPackageTypeFanti", {host}}, {"reviewHost", host},       {"noticeHost", host}};
    std::ofstream(res / "config" / "startup.json") << settings.dump();
    return res;
  }

  std::string output() {
    std::ifstream in(dir / "output.txt");
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path client = fs::path(CLIENT_BINARY_DIR) / "client";
  fs::path devserver = fs::path(CLIENT_BINARY_DIR) / "devserver";
  fs::path dir;
  pid_t devserverPid = -1;
};

TEST_F(StartupEndToEndTest, APendingPackageIsShownAppliedAndTheLoginStateFollows) {
  int port = startDevserver();
  ASSERT_GT(port, 0) << "the devserver did not start";
  fs::path res = resourcesFor(port);
  std::ofstream(dir / "script.txt") << "wait 0.8\nscreenshot progress.png\ndump progress.json\n"
                                       "wait 4\nscreenshot login.png\nquit\n";
  std::string command = "cd '" + dir.string() + "' && SDL_VIDEODRIVER=offscreen '" + client.string() +
                        "' --offscreen --realtime --data-dir data --res-dir '" + res.string() +
                        "' --script script.txt > output.txt 2>&1";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << output();

  nlohmann::json progress = nlohmann::json::parse(std::ifstream(dir / "progress.json"));
  EXPECT_NE(progress.dump().find("获取游戏版本信息中，请稍后"), std::string::npos) << progress.dump();
  auto progressShot = engine::loadPixelImage((dir / "progress.png").string());
  ASSERT_TRUE(progressShot);
  EXPECT_EQ(progressShot->width, 640);

  EXPECT_TRUE(fs::exists(dir / "data" / "vntmp" / "temp" / "res" / "update" / "devserver-note.txt"));
  std::string log = output();
  EXPECT_NE(log.find("LoginState create..."), std::string::npos) << log;
  auto loginShot = engine::loadPixelImage((dir / "login.png").string());
  ASSERT_TRUE(loginShot);
  EXPECT_EQ(loginShot->height, 1136);
}

}  // namespace
