// Start-up cost of the data tables (res/config/*.tsv) and the text tables
// (res/language/*.json): parsing and filling every one from bytes already in
// memory, against copying the same bytes once (`ratio` = copy time / load time).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

#include "bench/Baseline.h"
#include "client/config/Config.h"
#include "client/language/TextTables.h"

namespace {

// Every table file, read once up front, so the figure is the parse and fill alone.
const std::map<std::string, std::string>& filesInMemory() {
  static const std::map<std::string, std::string> files = [] {
    std::map<std::string, std::string> read;
    auto disk = client::config::folderReader(CLIENT_SOURCE_RES_DIR);
    for (const char* folder : {"config", "language"}) {
      for (const auto& entry :
           std::filesystem::directory_iterator(std::string(CLIENT_SOURCE_RES_DIR) + "/" + folder)) {
        const std::string path = std::string(folder) + "/" + entry.path().filename().string();
        if (auto text = disk(path)) read[path] = std::move(*text);
      }
    }
    return read;
  }();
  return files;
}

std::optional<std::string> fromMemory(const std::string& path) {
  auto it = filesInMemory().find(path);
  if (it == filesInMemory().end()) return std::nullopt;
  return it->second;
}

// As the client's reader: a file the build split is compared where it lies, not copied.
client::config::FileReader memoryReader() {
  return client::config::FileReader(fromMemory, [](const std::string& path, std::string_view bytes) {
    auto it = filesInMemory().find(path);
    return it == filesInMemory().end() ? std::nullopt : std::optional<bool>(it->second == bytes);
  });
}

std::size_t tableBytes() {
  std::size_t bytes = 0;
  for (const auto& [path, text] : filesInMemory()) bytes += text.size();
  return bytes;
}

double copySeconds() {
  static const double seconds = [] {
    std::string copy(tableBytes(), '\0');
    return bench::secondsPerCall(
        [&] {
          std::size_t at = 0;
          for (const auto& [path, text] : filesInMemory()) {
            std::memcpy(copy.data() + at, text.data(), text.size());
            at += text.size();
          }
          benchmark::ClobberMemory();
        },
        200);
  }();
  return seconds;
}

// The load alone: throwing the tables away again is left out of the clock.
void BM_AllTablesLoad(benchmark::State& state) {
  const client::config::FileReader reader = memoryReader();
  struct Loaded {
    client::config::Config config;
    client::TextTables texts;
  };
  bench::runAgainstTimingOnly(state, copySeconds(), [&] {
    auto loaded = std::make_unique<Loaded>();
    benchmark::DoNotOptimize(loaded->config.loadAll(reader));
    benchmark::DoNotOptimize(loaded->texts.loadAll(reader));
    return loaded;
  });
  state.counters["MB_per_s"] =
      state.counters["own_us"] > 0 ? static_cast<double>(tableBytes()) / state.counters["own_us"] : 0;
}
BENCHMARK(BM_AllTablesLoad)->Unit(benchmark::kMillisecond);

void BM_DataTablesLoad(benchmark::State& state) {
  const client::config::FileReader reader = memoryReader();
  for (auto _ : state) {
    client::config::Config config;
    benchmark::DoNotOptimize(config.loadAll(reader));
  }
}
BENCHMARK(BM_DataTablesLoad)->Unit(benchmark::kMillisecond);

void BM_TextTablesLoad(benchmark::State& state) {
  const client::config::FileReader reader = memoryReader();
  for (auto _ : state) {
    client::TextTables texts;
    benchmark::DoNotOptimize(texts.loadAll(reader));
  }
}
BENCHMARK(BM_TextTablesLoad)->Unit(benchmark::kMillisecond);

// The same load in a fresh process (bench/once), best of seven, against the 5 ms a
// start-up may spend on it (`ratio` = 5 ms / own time).
void BM_AllTablesLoadInAFreshProcess(benchmark::State& state) {
  constexpr double kGoalMs = 5;
  const std::string command = std::string("'") + CLIENT_BINARY_DIR + "/bench/load_tables_once'";
  double best = 1e30;
  for (auto _ : state) {
    for (int run = 0; run < 7; ++run) {
      FILE* out = popen(command.c_str(), "r");
      double micros = -1;
      if (!out || std::fscanf(out, "%lf", &micros) != 1) micros = -1;
      if (out && pclose(out) != 0) micros = -1;
      if (micros < 0) return state.SkipWithError("load_tables_once failed");
      best = std::min(best, micros / 1e3);
    }
  }
  state.counters["own_ms"] = best;
  state.counters["goal_ms"] = kGoalMs;
  state.counters["ratio"] = kGoalMs / best;
}
BENCHMARK(BM_AllTablesLoadInAFreshProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GoodsRecordById(benchmark::State& state) {
  client::config::Config config;
  config.loadAll(client::config::folderReader(CLIENT_SOURCE_RES_DIR));
  int id = 2011053;
  for (auto _ : state) benchmark::DoNotOptimize(config.Goods().record(id));
}
BENCHMARK(BM_GoodsRecordById);

}  // namespace
