#pragma once
// A run of the real client binary against a real devserver: a temporary
// folder, the devserver on free ports with its log, and a resource folder that
// is the source tree's res/ with start-up settings pointing at that devserver.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/PixelImage.h"

namespace e2e {

namespace fs = std::filesystem;

class DevserverRun : public ::testing::Test {
 protected:
  // `name` names the temporary folder; `keepVariable` keeps it when set in the environment.
  DevserverRun(std::string name, std::string keepVariable)
      : name_(std::move(name)), keepVariable_(std::move(keepVariable)) {}

  void SetUp() override {
    dir = fs::temp_directory_path() / (name_ + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    ASSERT_TRUE(fs::exists(client)) << "build the client target first: " << client;
    ASSERT_TRUE(fs::exists(devserver)) << "build the devserver target first: " << devserver;
  }
  void TearDown() override {
    stopDevserver();
    if (getenv(keepVariable_.c_str()) == nullptr) fs::remove_all(dir);
  }

  // Starts the devserver with `flags` on ports derived from `portBase`; its HTTP port, or 0.
  // Starts the devserver on ports the system picks, so that runs side by side never collide; the
  // HTTP port it took, or 0 when it did not come up.
  int startDevserver(std::vector<std::string> flags = {}) {
    devserverPid = fork();
    if (devserverPid == 0) {
      std::string log = (dir / "devserver.txt").string();
      FILE* out = freopen(log.c_str(), "w", stdout);
      (void)out;
      std::vector<const char*> argv{"devserver"};
      for (const std::string& flag : flags) argv.push_back(flag.c_str());
      for (const char* arg : {"--http-port", "0", "--game-port", "0"}) argv.push_back(arg);
      argv.push_back(nullptr);
      execv(devserver.c_str(), const_cast<char* const*>(argv.data()));
      _exit(127);
    }
    // A loaded sanitizer run can take a while to start it; an early exit ends the wait at once.
    for (int i = 0; i < 1200; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
      const std::string log = read(dir / "devserver.txt");
      const std::size_t ready = log.find("devserver ready");
      if (ready == std::string::npos) {
        if (waitpid(devserverPid, nullptr, WNOHANG) == devserverPid) {
          devserverPid = 0;
          return 0;
        }
        continue;
      }
      // "devserver ready game=… http=… key=<64 hex>": the ports taken and the key its packages are
      // signed with.
      const std::size_t key = log.find("key=", ready);
      if (key != std::string::npos) devserverKey = log.substr(key + 4, 64);
      const std::size_t http = log.find("http=", ready);
      return http == std::string::npos ? 0 : std::atoi(log.c_str() + http + 5);
    }
    return 0;
  }
  // The base once spread the tests' ports apart; the system's free ports do that now.
  int startDevserver(int /*portBase*/, std::vector<std::string> flags = {}) {
    return startDevserver(std::move(flags));
  }

  // Stops the devserver, so that its log is complete.
  void stopDevserver() {
    if (devserverPid <= 0) return;
    kill(devserverPid, SIGTERM);
    waitpid(devserverPid, nullptr, 0);
    devserverPid = -1;
  }

  // The source tree's res/ with the installation's start-up settings, their hosts
  // pointing at `httpPort` and their package key the devserver's. Written as a file of its own: a link would
  // write through into the source tree.
  fs::path resourcesFor(int httpPort) {
    fs::path res = dir / "res";
    fs::create_directories(res / "config");
    for (const auto& entry : fs::directory_iterator(CLIENT_SOURCE_RES_DIR)) {
      if (entry.path().filename() != "config")
        fs::create_directory_symlink(entry.path(), res / entry.path().filename());
    }
    fs::path config = fs::path(CLIENT_SOURCE_RES_DIR) / "config";
    nlohmann::json settings = nlohmann::json::object();
    for (const auto& entry : fs::directory_iterator(config)) {
      if (entry.path().filename() == "startup.json") {
        settings = nlohmann::json::parse(read(entry.path()), nullptr, false);
        if (!settings.is_object()) settings = nlohmann::json::object();
        continue;
      }
      fs::create_symlink(entry.path(), res / "config" / entry.path().filename());
    }
    std::string host = "http://127.0.0.1:" + std::to_string(httpPort);
    for (const char* key : {"getVersionType", "getPackageType", "getVersionTypeFanti", "getPackageTypeFanti"})
      settings[key] = {host};
    settings["reviewHost"] = host;
    settings["noticeHost"] = host;
    if (!devserverKey.empty()) settings["packagePublicKey"] = devserverKey;
    std::ofstream(res / "config" / "startup.json") << settings.dump();
    return res;
  }

  // Runs the client offscreen on `script` with `res`; its exit status. In real time, or with
  // `realtime` false on game time, frame after frame: the devserver answers within a frame or two,
  // and the script's `waitfor` steps wait for what it brings.
  int runClient(const fs::path& res, const std::string& script, bool realtime = true) {
    std::ofstream(dir / "script.txt") << script;
    std::string command = "cd '" + dir.string() + "' && SDL_VIDEODRIVER=offscreen '" + client.string() +
                          "' --offscreen" + (realtime ? " --realtime" : "") + " --data-dir data --res-dir '" +
                          res.string() + "' --script script.txt > output.txt 2>&1";
    return std::system(command.c_str());
  }

  // Runs the client on `script` with `res` to its end, then stops the devserver: the devserver's log,
  // or "" when the client did not exit cleanly (the test has then failed with the client's console).
  std::string runThrough(const fs::path& res, const std::string& script) {
    const int status = runClient(res, script);
    const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    EXPECT_TRUE(clean) << output();
    stopDevserver();
    return clean ? read(dir / "devserver.txt") : "";
  }

  // A tap on `path`, then `wait` seconds.
  static std::string tap(const std::string& path, double wait = 0.5) {
    std::ostringstream steps;
    steps << "tap " << path << "\nwait " << wait << "\n";
    return steps.str();
  }
  // The screen now shot and dumped as `name`.
  static std::string shot(const std::string& name) {
    return "screenshot " + name + ".png\ndump " + name + ".json\n";
  }

  // The script steps that log `account` in with the role it already has: the second server of
  // the list, then the login notice, which follows at once, closed.
  static std::string existingRoleLogin(const std::string& account) {
    const std::string login = "UI_GROUP/loginView/";
    const std::string server = login + "serverList/list/innerContainer/rows/server_2/button";
    const std::string notice = "UI_UP_GROUP/loginNotice/Panel_1/Button_4";
    std::ostringstream steps;
    steps << "waitfor " << login << "main/selectServer 60\n"
          << "tap " << login << "main/selectServer\n"
          << "waitfor " << server << " 30\n"
          << "tap " << server << "\n"
          << "wait 0.5\n"
          << "type " << login << "main/accountInput " << account << "\n"
          << "tap " << login << "main/login\n"
          << "waitfor " << notice << " 30\n"
          << "tap " << notice << "\n";
    return steps.str();
  }

  // The steps that close the main screen's first-open tip once it shows.
  static std::string closeFirstOpenTip() {
    return "waitfor UI_UP_GROUP/root[3]/panel/hint 10\ntap UI_UP_GROUP/root[3]/panel\nwait 0.5\n";
  }

  // The script steps that log a new role in on `account`: the second server of the list, the
  // confirmation that makes a role, the creation screen's defaults, then the login notice (shown
  // once on a device that never ran) and the main screen's first-open tip closed. The new
  // player's slide-in tip may still take the next tap. `atNotice` are steps run while the notice shows.
  static std::string newRoleLogin(const std::string& account, const std::string& atNotice = "") {
    const std::string login = "UI_GROUP/loginView/";
    const std::string server = login + "serverList/list/innerContainer/rows/server_2/button";
    const std::string notice = "UI_UP_GROUP/loginNotice/Panel_1/Button_3";
    const std::string tip = "UI_UP_GROUP/root[3]/panel";
    std::ostringstream steps;
    steps << "waitfor " << login << "main/selectServer 60\n"
          << "tap " << login << "main/selectServer\n"
          << "waitfor " << server << " 30\n"
          << "tap " << server << "\n"
          << "wait 0.5\n"
          << "type " << login << "main/accountInput " << account << "\n"
          << "tap " << login << "main/login\n"
          << "waitfor alertDialog/box/confirm 30\n"
          << "tap alertDialog/box/confirm\n"
          << "waitfor UI_GROUP/creatRole/create 30\n"
          << "tap UI_GROUP/creatRole/create\n"
          << "waitfor " << notice << " 30\n"
          << atNotice << "tap " << notice << "\n"
          << "wait 1\n"
          << "waitfor " << tip << "/hint 10\n"  // it closes once it shows its hint
          << "tap " << tip << "\n"
          << "wait 0.5\n";
    return steps.str();
  }

  // On game time (runClient with `realtime` false) frames follow one another as fast as the machine draws
  // them, so a `waitfor` limit of N game seconds may pass in a fraction of N wall seconds while a loaded
  // machine's devserver is slow to answer. `steps` with each `waitfor` limit made kGameTimeMargin times
  // longer: at least the wall-clock margin the real-time runs have. A `waitfor` ends as soon as its node
  // shows, so a passing run is no slower.
  static constexpr int kGameTimeMargin = 40;
  static std::string onGameTime(const std::string& steps) {
    std::istringstream lines(steps);
    std::ostringstream out;
    for (std::string line; std::getline(lines, line);) {
      const std::size_t limit = line.rfind(' ');
      if (line.rfind("waitfor ", 0) == 0 && limit > 8 && line.find(' ', 8) == limit) {
        out << line.substr(0, limit + 1) << std::stod(line.substr(limit + 1)) * kGameTimeMargin << "\n";
        continue;
      }
      out << line << "\n";
    }
    return out.str();
  }

  // The devserver log `served` shows every id of `ids` received, in this order.
  static void expectReceivedInOrder(const std::string& served, std::initializer_list<int> ids,
                                    const std::string& log) {
    std::size_t at = 0;
    for (int id : ids) {
      const std::size_t found = served.find("received " + std::to_string(id), at);
      ASSERT_NE(found, std::string::npos) << id << " missing or out of order:\n"
                                          << served << "\nclient:\n"
                                          << log;
      at = found + 1;
    }
  }

  // A screenshot the run took, and texts the node tree dumped beside it (same name, .json) shows.
  struct Shot {
    Shot(const char* file) : picture(file) {}  // NOLINT: a picture alone reads as a shot
    Shot(const char* file, std::vector<std::string> expected) : picture(file), texts(std::move(expected)) {}
    std::string picture;
    std::vector<std::string> texts;
  };
  // The fewest distinct colours a drawn screen has: a blank or one-colour picture has far fewer.
  static constexpr std::size_t kFewestColours = 64;

  // Every one of `shots` in the run's folder is a screenshot of the whole design size with
  // something drawn on it, and the dump beside it shows the shot's texts.
  void expectScreenshots(std::initializer_list<Shot> shots) const {
    for (const Shot& shot : shots) {
      auto image = engine::loadPixelImage((dir / shot.picture).string());
      ASSERT_TRUE(image) << shot.picture;
      EXPECT_EQ(image->width, 640) << shot.picture;
      EXPECT_EQ(image->height, 1136) << shot.picture;
      EXPECT_GE(distinctColours(*image), kFewestColours) << shot.picture << " looks blank";
      if (shot.texts.empty()) continue;
      const std::string dump = read(dir / fs::path(shot.picture).replace_extension(".json"));
      ASSERT_FALSE(dump.empty()) << "no dump beside " << shot.picture;
      for (const std::string& text : shot.texts)
        EXPECT_TRUE(showsText(dump, text)) << shot.picture << " shows no \"" << text << "\"";
    }
  }

  // The number of distinct colours of `image` (counted up to a little past kFewestColours).
  static std::size_t distinctColours(const engine::PixelImage& image) {
    std::set<std::uint32_t> colours;
    for (std::size_t at = 0; at + 3 < image.rgba.size() && colours.size() <= kFewestColours; at += 4) {
      colours.insert(std::uint32_t{image.rgba[at]} << 24 | std::uint32_t{image.rgba[at + 1]} << 16 |
                     std::uint32_t{image.rgba[at + 2]} << 8 | image.rgba[at + 3]);
    }
    return colours.size();
  }
  // Whether a node on show in `dump` has a text holding `text`.
  static bool showsText(const std::string& dump, const std::string& text) {
    bool found = false;
    forEachShown(dump, [&](const nlohmann::json& node) {
      found = found || node.value("text", "").find(text) != std::string::npos;
    });
    return found;
  }

  // Calls `visit` for every node on show in the dumped tree `dump` (a dump lists a hidden node
  // without its children).
  static void forEachShown(const std::string& dump, const std::function<void(const nlohmann::json&)>& visit) {
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
      if (!node.value("visible", false)) return;
      visit(node);
      if (node.contains("children"))
        for (const nlohmann::json& child : node["children"]) walk(child);
    };
    nlohmann::json tree = nlohmann::json::parse(dump, nullptr, false);
    if (!tree.is_discarded()) walk(tree);
  }
  // Whether the dumped tree holds a node `name` on show.
  static bool shown(const std::string& dump, const std::string& name) {
    bool found = false;
    forEachShown(dump, [&](const nlohmann::json& node) { found = found || node.value("name", "") == name; });
    return found;
  }
  // The texts (a bar's percentage) of the nodes `name` on show, in drawing order.
  static std::vector<std::string> shownTexts(const std::string& dump, const std::string& name) {
    std::vector<std::string> texts;
    forEachShown(dump, [&](const nlohmann::json& node) {
      if (node.value("name", "") == name)
        texts.push_back(node.contains("percent") ? node["percent"].dump() : node.value("text", ""));
    });
    return texts;
  }

  // The client's console `log` has no error line.
  static void expectNoErrorLines(const std::string& log) {
    for (const char* error : {"missing child", "handler read", "read past", "Try to bind", "ERROR", "error"})
      EXPECT_EQ(log.find(error), std::string::npos) << error << ":\n" << log;
  }

  std::string output() const { return read(dir / "output.txt"); }

  static std::string read(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path client = fs::path(CLIENT_BINARY_DIR) / "client";
  fs::path devserver = fs::path(CLIENT_BINARY_DIR) / "devserver";
  fs::path dir;
  pid_t devserverPid = -1;
  std::string devserverKey;  // from the devserver's ready line

 private:
  std::string name_;
  std::string keepVariable_;
};

}  // namespace e2e
