// Launch to the login screen: the client binary, headless and offscreen, started
// against a devserver on loopback with a script that waits for the login button
// and quits, against a bare SDL program that starts video the same way and draws
// one frame (bench/baseline). Whole processes, wall clock, best of a few runs
// each; `ratio` = baseline time / client time (0.5 = twice the baseline).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kBinaries = CLIENT_BINARY_DIR;
constexpr int kRuns = 7;

std::string readAll(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Seconds `command` takes as a whole process (through the shell).
double runSeconds(const std::string& command) {
  const auto start = std::chrono::steady_clock::now();
  const int status = std::system(command.c_str());
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return status == 0 ? took.count() : -1;
}

double bestOf(const std::string& command) {
  double best = 1e30;
  for (int run = 0; run < kRuns; ++run) {
    const double seconds = runSeconds(command);
    if (seconds < 0) return -1;
    best = std::min(best, seconds);
  }
  return best;
}

// A devserver on its own ports and a resource folder whose start-up settings point at it.
class LocalWorld {
 public:
  LocalWorld() {
    dir_ = fs::temp_directory_path() / ("launch_bench_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const int http = 31000 + (getpid() * 7) % 9000;
    pid_ = fork();
    if (pid_ == 0) {
      FILE* out = freopen((dir_ / "devserver.txt").c_str(), "w", stdout);
      (void)out;
      const std::string httpPort = std::to_string(http), gamePort = std::to_string(http + 1);
      const std::string devserver = (kBinaries / "devserver").string();
      execl(devserver.c_str(), "devserver", "--http-port", httpPort.c_str(), "--game-port", gamePort.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    for (int i = 0; i < 400 && !ready(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    writeResources(http);
    std::ofstream(dir_ / "script.txt") << "waitfor UI_GROUP/loginView/main/login 600\nquit\n";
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

  bool ready() const { return readAll(dir_ / "devserver.txt").find("devserver ready") != std::string::npos; }

  // The client's command line in `mode` ("--headless" or "--offscreen"); a fresh data folder each run.
  std::string client(const std::string& mode) const {
    const std::string data = (dir_ / "data").string();
    return "rm -rf '" + data + "' && cd '" + dir_.string() + "' && '" + (kBinaries / "client").string() +
           "' " + mode + " --data-dir '" + data + "' --res-dir '" + (dir_ / "res").string() +
           "' --script script.txt > client.txt 2>&1";
  }
  std::string log() const { return readAll(dir_ / "client.txt"); }

 private:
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

double bareSdlSeconds() {
  static const double seconds = bestOf("'" + (kBinaries / "bench" / "bare_sdl_frame").string() + "'");
  return seconds;
}

void launchToLogin(benchmark::State& state, const std::string& mode) {
  LocalWorld world;
  if (!world.ready()) return state.SkipWithError("the devserver did not start");
  const double baseline = bareSdlSeconds();
  double own = -1;
  for (auto _ : state) own = bestOf(world.client(mode));
  if (own < 0 || baseline < 0) return state.SkipWithError(("a run failed:\n" + world.log()).c_str());
  state.counters["baseline_ms"] = baseline * 1e3;
  state.counters["own_ms"] = own * 1e3;
  state.counters["ratio"] = baseline / own;
}

void BM_LaunchToLoginHeadless(benchmark::State& state) { launchToLogin(state, "--headless"); }
BENCHMARK(BM_LaunchToLoginHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LaunchToLoginOffscreen(benchmark::State& state) { launchToLogin(state, "--offscreen"); }
BENCHMARK(BM_LaunchToLoginOffscreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
