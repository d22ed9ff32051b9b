/*
 * Runs a whole App headless from a scene factory and checks how it ends: when the time is up, when
 * there is no scene, on a signal, or when the client quits by itself. The factory registers
 * shutdown steps on the context it is given, and these write into locals of the test, which are
 * read once run() has returned its exit code. Console output is captured where the message
 * matters.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/Console.h"

namespace engine {
namespace {

// The loop run headless for a few frames, in a data folder of its own.
class AppShutdownTest : public ::testing::Test {
 protected:
  // The test's name is part of the folder's name, so tests of one run do not share data.
  void SetUp() override {
    dataDir_ = std::filesystem::temp_directory_path() /
               ("app-shutdown-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override { std::filesystem::remove_all(dataDir_); }

  // Gives the App an argument list as main() would. args has to outlive the App, because argv
  // points into its strings.
  int run(const App::SceneFactory& factory, const std::string& seconds = "0.1",
          const std::string& script = "") {
    std::vector<std::string> args = {"app",        "--headless",      "--seconds", seconds,
                                     "--data-dir", dataDir_.string(), "--res-dir", CLIENT_SOURCE_RES_DIR};
    if (!script.empty()) {
      std::filesystem::create_directories(dataDir_);
      // The temporary stream is closed at the end of the statement, so the script is completely
      // written before the App opens it.
      std::ofstream(dataDir_ / "script.txt") << script;
      args.push_back("--script");
      args.push_back((dataDir_ / "script.txt").string());
    }
    // Filled only after the last push_back on args: growing that vector may move the strings and
    // leave earlier pointers dangling.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    App app(static_cast<int>(argv.size()), argv.data());
    return app.run(factory);
  }

  std::filesystem::path dataDir_;
};

TEST_F(AppShutdownTest, StepsRunLastFirstWhileTheDirectorStillRunsTheScene) {
  std::vector<std::string> order;
  double endedAt = -1;
  int code = run([&](AppContext& context) {
    auto scene = Scene::create();
    Director& director = context.director;
    context.atShutdown([&order] { order.push_back("first added"); });
    // Captures a raw pointer, so the step itself does not keep the scene alive and the check shows
    // that the director still does.
    context.atShutdown([&order, &director, &endedAt, raw = scene.get()] {
      // The director and its running scene are still there to be taken apart.
      EXPECT_EQ(director.runningScene(), raw);
      endedAt = director.now();
      order.push_back("last added");
    });
    return scene;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(order, (std::vector<std::string>{"last added", "first added"}));
  // The small slack allows for rounding in the summed frame times.
  EXPECT_GE(endedAt, 0.1 - 1e-9);
}

TEST_F(AppShutdownTest, StepsAlsoRunWhenTheFactoryGivesNoScene) {
  console::Capture console;
  bool ran = false;
  // The return type is spelled out because nullptr alone would not be deduced as a scene pointer.
  int code = run([&](AppContext& context) -> std::shared_ptr<Scene> {
    context.atShutdown([&ran] { ran = true; });
    return nullptr;
  });
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(ran);
  EXPECT_EQ(console.count("app: no first scene"), 1);
}

// A scene that runs `action` on its first frame.
std::shared_ptr<Scene> sceneDoing(AppContext& context, std::function<void()> action) {
  // The call hangs on the director's scheduler and not on the returned scene, so it runs once the
  // loop steps, after the factory has returned.
  context.director.scheduler().schedule([action = std::move(action)](double) { action(); }, 0,
                                        FirstCall::AtOnce, 1);
  return Scene::create();
}

TEST_F(AppShutdownTest, SigtermAndSigintEndTheLoopCleanly) {
  // Each signal gets an App of its own. std::raise calls the handler in this thread before it
  // returns, so the signal arrives in the middle of a frame, and the run must still take its
  // shutdown steps and return 0.
  for (int signal : {SIGTERM, SIGINT}) {
    console::Capture console;
    bool tookDown = false;
    double endedAt = -1;
    int code = run(
        [&](AppContext& context) {
          context.atShutdown([&, &director = context.director] {
            tookDown = true;
            endedAt = director.now();
          });
          return sceneDoing(context, [signal] { std::raise(signal); });
        },
        "30");
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(tookDown);
    EXPECT_LT(endedAt, 1);  // not the 30 s of --seconds
    EXPECT_TRUE(console.contains("app: stopping on signal " + std::to_string(signal)));
  }
  // std::signal returns the handler it replaces, which makes this a way to read the current one.
  EXPECT_EQ(std::signal(SIGTERM, SIG_DFL), SIG_DFL);  // the handlers before the run are back
}

TEST_F(AppShutdownTest, AQuitFromInsideTheClientCutsTheScriptShortWithItsOwnCode) {
  console::Capture console;
  int code = run(
      [&](AppContext& context) {
        return sceneDoing(context, [&director = context.director] { director.end(); });
      },
      "30", "# a comment\nwait 5\ntap nothing\n");
  EXPECT_EQ(code, 3);
  EXPECT_TRUE(console.contains("automation: the client quit; the script was cut short at line 2"));
}

}  // namespace
}  // namespace engine
