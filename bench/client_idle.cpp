// The client left alone for 60 s of real time, offscreen (release), at three
// places: the login screen, the main screen after a login (the Game state), and
// the fight tab with the hang-up fights playing. Figures: its share of one core
// over the 60 s (CPU time / wall time) and its resident memory (the highest
// sampled and the last), next to the goal of each place as `ratio` = goal /
// own share (1 or more meets it).
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "bench/LocalWorld.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kIdleSeconds = 60;

// CPU seconds the process has used (user and system), or a negative number once it is gone.
double cpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  double ticks = 0;
  for (int index = 3; fields >> field; ++index) {
    if (index == 14 || index == 15) ticks += std::stod(field);
    if (index == 15) break;
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Resident memory in MiB, or 0 once the process is gone.
double residentMiB(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

const std::string kLogin = "UI_GROUP/loginView/";

// The new player's first tip takes the first tap after play starts; it is closed
// so that the fight tab's tap reaches the menu.
std::string closeFirstTip() {
  return "waitfor UI_UP_GROUP/root[3]/panel 10\ntap UI_UP_GROUP/root[3]/panel\nwait 0.5\n";
}

// From the start to the main screen: a new account, a new role, the login notice and the first tip closed.
std::string toMainScreen() {
  return "waitfor " + kLogin + "main/selectServer 60\n" + "tap " + kLogin + "main/selectServer\nwait 0.5\n" +
         "tap " + kLogin + "serverList/list/innerContainer/rows/server_2/button\nwait 0.5\n" + "type " +
         kLogin + "main/accountInput 空闲测试\n" + "tap " + kLogin + "main/login\nwait 4\n" +
         "tap alertDialog/box/confirm\nwait 0.5\n" + "tap UI_GROUP/creatRole/create\nwait 8\n" +
         "tap UI_UP_GROUP/loginNotice/Panel_1/Button_3\nwait 1\n" + closeFirstTip();
}

// Runs the client through `toPlace`, then measures the 60 s it sits there.
void idleAt(benchmark::State& state, const std::string& toPlace, double goalPercent, int portBase) {
  bench::LocalWorld world("idle_bench", portBase);
  if (!world.ready()) return state.SkipWithError("the devserver did not start");
  // The dump marks the start of the quiet time; the run ends a little after it.
  world.writeScript(toPlace + "dump idle_start.json\nwait " + std::to_string(kIdleSeconds + 3) + "\nquit\n");
  const bench::fs::path marker = world.dir() / "idle_start.json";
  double share = 0, highest = 0, last = 0;
  for (auto _ : state) {
    const pid_t pid = fork();
    if (pid == 0) {
      const std::string command = world.client("--offscreen --realtime");
      execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    double startCpu = -1, endCpu = -1;
    Clock::time_point start, end;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      const Clock::time_point now = Clock::now();
      if (startCpu < 0) {
        if (bench::fs::exists(marker)) {
          startCpu = cpuSeconds(pid);
          start = now;
        }
        continue;
      }
      if (endCpu >= 0) continue;
      const double rss = residentMiB(pid);
      highest = std::max(highest, rss);
      last = rss;
      if (std::chrono::duration<double>(now - start).count() >= kIdleSeconds) {
        endCpu = cpuSeconds(pid);
        end = now;
      }
    }
    if (startCpu < 0 || endCpu < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
      return state.SkipWithError(("the run did not reach its place:\n" + world.log()).c_str());
    share = 100 * (endCpu - startCpu) / std::chrono::duration<double>(end - start).count();
  }
  state.counters["cpu_percent"] = share;
  state.counters["goal_percent"] = goalPercent;
  state.counters["ratio"] = share > 0 ? goalPercent / share : 0;
  state.counters["rss_highest_MiB"] = highest;
  state.counters["rss_last_MiB"] = last;
}

void BM_IdleAtLoginScreen(benchmark::State& state) {
  idleAt(state, "waitfor " + kLogin + "main/login 60\n", 5, 33000);
}
BENCHMARK(BM_IdleAtLoginScreen)->Iterations(1)->Unit(benchmark::kSecond);

void BM_IdleOnMainScreen(benchmark::State& state) { idleAt(state, toMainScreen(), 5, 34000); }
BENCHMARK(BM_IdleOnMainScreen)->Iterations(1)->Unit(benchmark::kSecond);

void BM_IdleOnFightTab(benchmark::State& state) {
  idleAt(state, toMainScreen() + "tap MENU_GROUP/menu/Button_2\nwait 1\n", 15, 35000);
}
BENCHMARK(BM_IdleOnFightTab)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
