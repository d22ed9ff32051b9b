// The client binary as a person runs it on the desktop: its start-up hosts
// from a local file (--startup-settings), SIGTERM ending an offscreen run with
// no script, and the first screens checked pixel by pixel as a player sees
// them. The screenshots are kept under the build's test-output/screens/.

#include <fcntl.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/DevserverRun.h"
#include "engine/render/PixelImage.h"
#include "platform/settings/SqliteSettingsStore.h"

namespace {

namespace fs = std::filesystem;
using engine::Color4;
using engine::PixelImage;
using nlohmann::json;

struct Box {
  float x = 0, y = 0, width = 0, height = 0;
};

Box boxOf(const json& node) {
  const json& r = node["rect"];
  return {r["x"].get<float>(), r["y"].get<float>(), r["width"].get<float>(), r["height"].get<float>()};
}

// The dumped node at `path` (names, "#tag" and "[N]" steps as scripts write them); null when missing.
const json* nodeAt(const json& root, const std::string& path) {
  const json* at = &root;
  std::istringstream steps(path);
  std::string step;
  while (std::getline(steps, step, '/')) {
    int index = 1;
    if (auto open = step.find('['); open != std::string::npos) {
      index = std::stoi(step.substr(open + 1));
      step = step.substr(0, open);
    }
    const json* found = nullptr;
    for (const json& child : (*at)["children"]) {
      bool match = step.front() == '#' ? child["tag"] == std::stoi(step.substr(1)) : child["name"] == step;
      if (match && --index == 0) {
        found = &child;
        break;
      }
    }
    if (found == nullptr) return nullptr;
    at = found;
  }
  return at;
}

void collect(const json& node, std::vector<const json*>& out) {
  if (!node["visible"].get<bool>()) return;
  out.push_back(&node);
  for (const json& child : node["children"]) collect(child, out);
}

bool isBright(Color4 c) { return c.r > 200 && c.g > 200 && c.b > 200; }
bool isYellowish(Color4 c) { return c.r > 110 && c.g > 110 && c.b < 70 && c.r - c.b > 80; }

// Points on the screen's two diagonals that are a thin bright line: bright, with both neighbours four
// points to the side not bright. The old crossed placeholders drew such lines right across the screen.
int diagonalLinePoints(const PixelImage& shot) {
  int hits = 0;
  for (int i = 40; i < 1096; ++i) {
    float y = static_cast<float>(i), x = y * 640.0f / 1136.0f;
    for (float px : {x, 640 - x}) {
      if (isBright(shot.atDesign(px, y)) && !isBright(shot.atDesign(px - 4, y)) &&
          !isBright(shot.atDesign(px + 4, y)))
        ++hits;
    }
  }
  return hits;
}

template <class Test>
int countIn(const PixelImage& image, Box box, Test test, const std::vector<Box>& except = {}) {
  int count = 0;
  for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y) {
      bool excluded = false;
      for (const Box& e : except)
        excluded = excluded || (x >= e.x && x < e.x + e.width && y >= e.y && y < e.y + e.height);
      if (!excluded && test(image.atDesign(static_cast<float>(x), static_cast<float>(y)))) ++count;
    }
  }
  return count;
}

class DesktopRunTest : public e2e::DevserverRun {
 protected:
  DesktopRunTest() : DevserverRun("desktop_e2e", "KEEP_DESKTOP_E2E") {}

  // A start-up settings file whose hosts are the devserver's (or any) HTTP port.
  fs::path startupFor(int httpPort) {
    std::string host = "http://127.0.0.1:" + std::to_string(httpPort);
    json settings = {{"getVersionType", {host}},
                     {"getPackageType", {host}},
                     {"reviewHost", host},
                     {"noticeHost", host},
                     {"publisherHost", host}};
    fs::path file = dir / "startup.json";
    std::ofstream(file) << settings.dump();
    return file;
  }

  // The client with the source tree's resources and `startup` over them; its exit status.
  int runWith(const fs::path& startup, const std::string& script, const std::string& environment = "") {
    std::ofstream(dir / "script.txt") << script;
    std::string command = "cd '" + dir.string() + "' && " + environment + " SDL_VIDEODRIVER=offscreen '" +
                          client.string() + "' --offscreen --realtime --data-dir data --startup-settings '" +
                          startup.string() + "' --script script.txt > output.txt 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  PixelImage shot(const std::string& name) {
    auto image = engine::loadPixelImage((dir / name).string());
    EXPECT_TRUE(image) << name;
    fs::path kept = fs::path(CLIENT_BINARY_DIR) / "test-output" / "screens";
    fs::create_directories(kept);
    fs::copy_file(dir / name, kept / name, fs::copy_options::overwrite_existing);
    return image.value_or(PixelImage{});
  }
  json tree(const std::string& name) { return json::parse(std::ifstream(dir / name)); }
};

TEST_F(DesktopRunTest, SigtermEndsAnOffscreenRunWithoutAScriptWithItsSettingsStored) {
  int port = startDevserver(33000);
  ASSERT_GT(port, 0) << "the devserver did not start";
  fs::path startup = startupFor(port);
  pid_t pid = fork();
  if (pid == 0) {
    int out = open((dir / "output.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(out, 2);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string data = (dir / "data").string(), res = CLIENT_SOURCE_RES_DIR;
    execl(client.c_str(), "client", "--offscreen", "--data-dir", data.c_str(), "--res-dir", res.c_str(),
          "--startup-settings", startup.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // The login screen comes from the devserver's server list: the hosts of the file were used.
  bool atLogin = false;
  for (int i = 0; i < 400 && !atLogin; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    atLogin = read(dir / "output.txt").find("LoginState create...") != std::string::npos;
  }
  ASSERT_TRUE(atLogin) << read(dir / "output.txt");
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  int status = 0;
  pid_t ended = 0;
  // A prompt stop takes well under a second; the limit is generous for a loaded sanitizer run,
  // which is all a test may ask of a clock: that the client stops rather than runs on.
  for (int i = 0; i < 1000 && ended == 0; ++i) {
    ended = waitpid(pid, &status, WNOHANG);
    if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (ended == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    FAIL() << "the client still ran ten seconds after SIGTERM:\n" << read(dir / "output.txt");
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::string log = read(dir / "output.txt");
  EXPECT_NE(log.find("app: stopping on signal 15"), std::string::npos) << log;
  EXPECT_EQ(log.find("could not be stored"), std::string::npos) << log;
  auto settings = platform::SqliteSettingsStore::open((dir / "data" / "settings.db").string());
  ASSERT_TRUE(settings);
  EXPECT_TRUE(settings->getBool("is_delete_server_list"));
}

TEST_F(DesktopRunTest, TheFirstScreensDrawAsAPlayerSeesThem) {
  int port = startDevserver(34000);
  ASSERT_GT(port, 0) << "the devserver did not start";
  const std::string login = "UI_GROUP/loginView/main/";
  const std::string texts = "UI_GROUP/creatRole/texts/";
  std::ostringstream script;
  script << "wait 0.1\nscreenshot launcher.png\ndump launcher.json\n"
         << "wait 3\nscreenshot serverlist.png\ndump serverlist.json\n"
         << "tap " << login << "login\nwait 0.2\nscreenshot message.png\ndump message.json\n"
         << "wait 2\ntype " << login << "accountInput 看图的人\ntap " << login << "login\n"
         << "wait 4\nscreenshot role.png\ndump role.json\n"
         << "tap alertDialog/box/confirm\nwait 0.3\n"
         << "tap UI_GROUP/creatRole/next\nwait 0.3\ndump role2.json\n"
         << "tap UI_GROUP/creatRole/next\nwait 0.3\ndump role3.json\nquit\n";
  ASSERT_EQ(runWith(startupFor(port), script.str()), 0) << read(dir / "output.txt");

  for (const char* name : {"launcher.png", "serverlist.png", "message.png", "role.png"}) {
    PixelImage image = shot(name);
    EXPECT_LT(diagonalLinePoints(image), 20) << name << ": lines across the screen";
  }
  // The launcher's background reaches the bottom edge.
  EXPECT_NE(shot("launcher.png").atDesign(320, 5), (Color4{0, 0, 0, 255}));

  // The floating message of the empty account box.
  EXPECT_NE(tree("message.json").dump().find("请先输入账号！"), std::string::npos);

  // The tip dialog over the role screen hides the job text behind it.
  json role = tree("role.json");
  const json* dialog = nodeAt(role, "alertDialog/box");
  ASSERT_NE(dialog, nullptr);
  std::vector<const json*> own;
  collect(*dialog, own);
  std::vector<Box> ownText;
  for (const json* node : own) {
    if (!(*node)["text"].get<std::string>().empty()) ownText.push_back(boxOf(*node));
  }
  Box panel = boxOf(*dialog);
  Box inside{panel.x + 6, panel.y + 6, panel.width - 12, panel.height - 12};
  EXPECT_EQ(countIn(shot("role.png"), inside, isYellowish, ownText), 0) << "the text behind shows through";

  // No line of the job descriptions starts with a full-width comma.
  for (const char* file : {"role.json", "role2.json", "role3.json"}) {
    json screen = tree(file);
    for (const char* which : {"#-1[1]/#-1", "#-1[2]/#-1"}) {
      const json* text = nodeAt(screen, texts + which);
      ASSERT_NE(text, nullptr) << file << " " << which;
      ASSERT_TRUE(text->contains("lines"));
      for (const json& line : (*text)["lines"]) {
        EXPECT_NE(line.get<std::string>().rfind("，", 0), 0u) << file << ": " << line;
      }
    }
  }
}

TEST_F(DesktopRunTest, TheNetworkDialogKeepsItsTextInsideItsBox) {
  fs::path nowhere = startupFor(9);  // the discard port: nothing answers
  ASSERT_EQ(runWith(nowhere, "wait 2\nscreenshot network.png\ndump network.json\nquit\n"), 0)
      << read(dir / "output.txt");
  PixelImage image = shot("network.png");
  EXPECT_LT(diagonalLinePoints(image), 20);
  json tree = this->tree("network.json");
  const json* inner = nodeAt(tree, "alertDialog/box/#-1[2]");
  const json* text = nodeAt(tree, "alertDialog/box/#-1[4]");
  const json* confirm = nodeAt(tree, "alertDialog/box/confirm");
  ASSERT_TRUE(inner && text && confirm) << tree.dump();
  ASSERT_NE((*text)["text"].get<std::string>().find("网络"), std::string::npos) << tree.dump();
  Box panel = boxOf(*inner), box = boxOf(*nodeAt(tree, "alertDialog/box"));
  // White text between the inner panel's bottom edge and the dialog's bottom, the button aside.
  Box below{box.x + 10, box.y + 4, box.width - 20, panel.y - box.y - 6};
  EXPECT_EQ(countIn(image, below, isBright, {boxOf(*confirm)}), 0) << "a line ran over the box";
  EXPECT_GT(countIn(image, panel, isBright), 100) << "the text is on its panel";
}

TEST_F(DesktopRunTest, TheAppStorePoseRegistersLogsInAndEntersTheGame) {
  int port = startDevserver(36000);
  ASSERT_GT(port, 0) << "the devserver did not start";
  // The edition's publisher services are this devserver's: the start-up file's publisherHost.
  const std::string panels = "UI_GROUP/registerView/";
  const std::string login = "UI_GROUP/loginView/";
  std::ostringstream script;
  script << "wait 3\nscreenshot account.png\ntap " << panels << "login_panel/btn_72\nwait 0.5\n"
         << "type " << panels << "register_panel/regi_box1 player01\n"
         << "type " << panels << "register_panel/regi_box2 secret99\n"
         << "dump register.json\ntap " << panels << "register_panel/btn_88\nwait 2\n"
         << "tap " << panels << "login_panel/btn_22\nwait 3\nscreenshot servers.png\n"
         << "tap " << login << "main/selectServer\nwait 0.5\n"
         << "tap " << login << "serverList/list/innerContainer/rows/server_2/button\nwait 0.5\n"
         << "tap " << login << "main/login\nwait 4\n"
         << "tap alertDialog/box/confirm\nwait 0.5\ntap UI_GROUP/creatRole/create\nwait 4\nquit\n";
  ASSERT_EQ(runWith(startupFor(port), script.str(), "CLIENT_SDK_TYPE=appstore CLIENT_CHANNEL_ID=2050"), 0)
      << read(dir / "output.txt");
  shot("account.png");
  shot("servers.png");
  std::string log = read(dir / "output.txt");
  EXPECT_NE(log.find("GameState create..."), std::string::npos) << log;
  EXPECT_EQ(log.find("secret99"), std::string::npos) << "the password reached the console";
  json registering = tree("register.json");
  const json* password = nodeAt(registering, panels + "register_panel/regi_box2");
  ASSERT_NE(password, nullptr);
  EXPECT_EQ((*password)["text"], "********");

  stopDevserver();
  std::string served = read(dir / "devserver.txt");
  std::size_t at = 0;
  for (const char* step : {"/user/userRegV2", "/oauth/authorize", "received 10195", "received 10003",
                           "received 13001", "received 15001"}) {
    std::size_t found = served.find(step, at);
    ASSERT_NE(found, std::string::npos) << step << " missing or out of order:\n" << served;
    at = found;
  }
  EXPECT_EQ(served.find("bad sign"), std::string::npos) << served;
}

// The ```script blocks of a Markdown page.
std::vector<std::string> scriptBlocks(const std::string& page) {
  std::vector<std::string> blocks;
  std::istringstream lines(page);
  std::string line, block;
  bool inside = false;
  while (std::getline(lines, line)) {
    if (!inside && line == "```script") {
      inside = true;
      block.clear();
    } else if (inside && line == "```") {
      inside = false;
      blocks.push_back(block);
    } else if (inside) {
      block += line + "\n";
    }
  }
  return blocks;
}

TEST_F(DesktopRunTest, EveryScriptOfTheAutomationPageRunsAsWritten) {
  int port = startDevserver(35000);
  ASSERT_GT(port, 0) << "the devserver did not start";
  std::vector<std::string> blocks =
      scriptBlocks(read(fs::path(CLIENT_SOURCE_RES_DIR).parent_path() / "docs" / "automation.md"));
  ASSERT_FALSE(blocks.empty());
  fs::path startup = startupFor(port);
  for (const std::string& block : blocks) {
    fs::remove_all(dir / "data");
    fs::remove_all(dir / "out");
    EXPECT_EQ(runWith(startup, block), 0) << block << "\n" << read(dir / "output.txt");
    EXPECT_TRUE(fs::exists(dir / "out")) << "the folder its screenshot and dump made";
  }
}

}  // namespace
