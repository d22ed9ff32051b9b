// Runs the built client binary with a script and checks what it leaves behind.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/render/PixelImage.h"

namespace {

namespace fs = std::filesystem;

class ClientBinaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("client_e2e_" + std::to_string(getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    ASSERT_TRUE(fs::exists(binary)) << "build the client target first: " << binary;
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the client with `flags` and the script `lines`; returns its exit code. `environment` goes before it.
  int run(const std::string& flags, const std::string& lines, const std::string& environment = "") {
    std::ofstream(dir / "script.txt") << lines;
    std::string command = "cd '" + dir.string() + "' && " + environment + " SDL_VIDEODRIVER=offscreen '" +
                          binary.string() + "' --data-dir data " + flags +
                          " --script script.txt > output.txt 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  nlohmann::json tree(const std::string& file) { return nlohmann::json::parse(std::ifstream(dir / file)); }
  std::string output() {
    std::ifstream in(dir / "output.txt");
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path binary = fs::path(CLIENT_BINARY_DIR) / "client";
  fs::path dir;
};

// Every node of a dumped tree, depth first.
void collect(const nlohmann::json& node, std::vector<const nlohmann::json*>& all) {
  all.push_back(&node);
  for (const auto& child : node["children"]) collect(child, all);
}

// Checks the fields every dump has, and that the first screen shows some text.
void expectScreenDump(const nlohmann::json& tree) {
  EXPECT_EQ(tree["visible"], true);
  EXPECT_EQ(tree["rect"]["width"], 640);
  EXPECT_EQ(tree["rect"]["height"], 1136);
  std::vector<const nlohmann::json*> all;
  collect(tree, all);
  ASSERT_GT(all.size(), 1u);
  bool labelWithText = false;
  for (const nlohmann::json* node : all) {
    for (const char* key : {"kind", "name", "tag", "text", "visible", "rect"})
      EXPECT_TRUE(node->contains(key));
    if ((*node)["kind"] == "Label" && !(*node)["text"].get<std::string>().empty()) labelWithText = true;
  }
  EXPECT_TRUE(labelWithText);
}

// How many different colours a picture has (a blank frame has one).
std::size_t colourCount(const engine::PixelImage& image) {
  std::set<uint32_t> colours;
  for (std::size_t i = 0; i + 3 < image.rgba.size() && colours.size() < 16; i += 4 * 97) {
    colours.insert(image.rgba[i] << 16 | image.rgba[i + 1] << 8 | image.rgba[i + 2]);
  }
  return colours.size();
}

TEST_F(ClientBinaryTest, HeadlessScriptDumpsTheTreeAndTakesNoScreenshot) {
  ASSERT_EQ(run("--headless", "wait 0.5\ndump tree.json\n"), 0) << output();
  expectScreenDump(tree("tree.json"));
  EXPECT_EQ(tree("tree.json")["kind"], "Scene");
  EXPECT_TRUE(fs::exists(dir / "data" / "update"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}),
            4);  // data, script, output, dump
}

TEST_F(ClientBinaryTest, OffscreenScriptTakesADesignSizeScreenshot) {
  ASSERT_EQ(run("--offscreen", "wait 0.5\nscreenshot shot.png\nquit\n"), 0) << output();
  auto shot = engine::loadPixelImage((dir / "shot.png").string());
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 640);
  EXPECT_EQ(shot->height, 1136);
  EXPECT_GT(colourCount(*shot), 2u);
}

TEST_F(ClientBinaryTest, AScriptAlsoDrivesTheWindowInRealTime) {
  // Without --offscreen the client opens a window; SDL's offscreen driver stands in for a display. A window
  // on that driver loads the system's EGL libraries, which keep a few allocations to the end of the process
  // (a bare SDL program shows the same), so the leak check is off for this run.
  auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(run("", "wait 0.5\nscreenshot window.png\ndump tree.json\nquit\n", "ASAN_OPTIONS=detect_leaks=0"),
            0)
      << output();
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  auto shot = engine::loadPixelImage((dir / "window.png").string());
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 640);
  EXPECT_GT(colourCount(*shot), 2u);
  expectScreenDump(tree("tree.json"));
}

TEST_F(ClientBinaryTest, AFailedStepOrABadScriptEndsWithAFailureCode) {
  EXPECT_EQ(run("--headless", "tap title/nothing\ndump never.json\n"), 1);
  EXPECT_NE(output().find("no node at title/nothing"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "never.json"));
  EXPECT_EQ(run("--headless", "fly away\n"), 2);
  EXPECT_NE(output().find("line 1: unknown step"), std::string::npos);
  EXPECT_EQ(run("--headless --bogus", "quit\n"), 2);
}

// SDL stand-ins the loader refuses, found before the system's: the client runs as on a machine without SDL.
// A headless run never opens it; a drawing run cannot start, and says why once.
TEST_F(ClientBinaryTest, WithoutSdlAHeadlessRunGoesOnAndADrawingRunCannotStart) {
  fs::create_directories(dir / "libs");
  for (const char* name : {"libSDL2-2.0.so.0", "libSDL2.so"})
    std::ofstream(dir / "libs" / name) << "not a library";
  const std::string noSdl = "LD_LIBRARY_PATH='" + (dir / "libs").string() + "'";

  ASSERT_EQ(run("--headless", "wait 0.5\ndump tree.json\n", noSdl), 0) << output();
  expectScreenDump(tree("tree.json"));
  EXPECT_EQ(output().find("no SDL library"), std::string::npos) << output();
  EXPECT_EQ(output().find("fixed widths"), std::string::npos) << output();

  EXPECT_EQ(run("--offscreen", "quit\n", noSdl), 2);
  const std::string said = output();
  const std::size_t line = said.find("engine: no SDL library");
  ASSERT_NE(line, std::string::npos) << said;
  EXPECT_EQ(said.find("engine: no SDL library", line + 1), std::string::npos) << said;  // said once
}

TEST_F(ClientBinaryTest, SecondsEndAHeadlessRunWithoutAScript) {
  std::string command = "cd '" + dir.string() + "' && '" + binary.string() +
                        "' --headless --data-dir data --seconds 0.2 > output.txt 2>&1";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
