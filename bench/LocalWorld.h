#pragma once
// For the benchmarks that start the client binary: a devserver on ports of its
// own and a resource folder (the source tree's res/) whose start-up settings
// point at it, in a temporary folder removed afterwards.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace bench {

namespace fs = std::filesystem;

inline std::string readAll(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

class LocalWorld {
 public:
  // `name` names the temporary folder; `portBase` keeps benchmarks of one run on ports of their own.
  LocalWorld(const std::string& name, int portBase) {
    dir_ = fs::temp_directory_path() / (name + "_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // A port may be taken (by another run, or as the local end of some connection): a devserver
    // that cannot listen ends at once, and the next pair of ports is tried.
    int http = portBase + (getpid() * 7) % 9000;
    for (int attempt = 0; attempt < 8; ++attempt, http += 2) {
      startDevserver(http);
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (!ready() && !devserverEnded() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      if (ready() || pid_ > 0) break;  // listening, or started but silent: no other port would help
    }
    writeResources(http);
  }
  ~LocalWorld() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    fs::remove_all(dir_);
  }
  LocalWorld(const LocalWorld&) = delete;
  LocalWorld& operator=(const LocalWorld&) = delete;

  bool ready() const {
    return pid_ > 0 && readAll(dir_ / "devserver.txt").find("devserver ready") != std::string::npos;
  }
  const fs::path& dir() const { return dir_; }
  void writeScript(const std::string& script) const { std::ofstream(dir_ / "script.txt") << script; }

  // The client's command line in `mode` ("--headless" or "--offscreen", and any
  // further flags) running script.txt, with a fresh data folder each run.
  std::string client(const std::string& mode) const {
    return "rm -rf '" + dataDir().string() + "' && " + clientOnData(mode);
  }
  // The same on the data folder as it stands (remove dataDir() first for a first start).
  std::string clientOnData(const std::string& mode) const {
    // exec: the shell's process becomes the client's, so its id is the client's.
    return "cd '" + dir_.string() + "' && exec '" + (fs::path(CLIENT_BINARY_DIR) / "client").string() + "' " +
           mode + " --data-dir '" + dataDir().string() + "' --res-dir '" + (dir_ / "res").string() +
           "' --script script.txt > client.txt 2>&1";
  }
  fs::path dataDir() const { return dir_ / "data"; }
  std::string log() const { return readAll(dir_ / "client.txt"); }

 private:
  void startDevserver(int http) {
    pid_ = fork();
    if (pid_ == 0) {
      FILE* out = freopen((dir_ / "devserver.txt").c_str(), "w", stdout);
      (void)out;
      const std::string httpPort = std::to_string(http), gamePort = std::to_string(http + 1);
      const std::string devserver = (fs::path(CLIENT_BINARY_DIR) / "devserver").string();
      execl(devserver.c_str(), "devserver", "--http-port", httpPort.c_str(), "--game-port", gamePort.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
  }

  // True once the devserver started last has ended (it is then reaped and forgotten).
  bool devserverEnded() {
    if (pid_ <= 0) return true;
    if (waitpid(pid_, nullptr, WNOHANG) != pid_) return false;
    pid_ = -1;
    return true;
  }

  // The source tree's res/ with start-up settings of its own (a file, never a link into the tree).
  void writeResources(int http) {
    const fs::path res = dir_ / "res";
    fs::create_directories(res / "config");
    for (const auto& entry : fs::directory_iterator(CLIENT_SOURCE_RES_DIR)) {
      if (entry.path().filename() != "config")
        fs::create_directory_symlink(entry.path(), res / entry.path().filename());
    }
    for (const auto& entry : fs::directory_iterator(fs::path(CLIENT_SOURCE_RES_DIR) / "config")) {
      if (entry.path().filename() != "startup.json")
        fs::create_symlink(entry.path(), res / "config" / entry.path().filename());
    }
    const std::string host = "\"http://127.0.0.1:" + std::to_string(http) + "\"";
    std::ofstream(res / "config" / "startup.json")
        << "{\"getVersionType\": [" << host << "], \"getPackageType\": [" << host
        << "], \"getVersionTypeFanti\": [" << host << "], \"getPackageTypeFanti\": [" << host
        << "], \"reviewHost\": " << host << ", \"noticeHost\": " << host
        << ", \"sdk_version_id\": {\"fanti\": 80, \"rura\": 81, \"appstore\": 82}}";
  }

  fs::path dir_;
  pid_t pid_ = -1;
};

}  // namespace bench
