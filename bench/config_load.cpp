// Start-up cost of the data tables: reading and filling every unit from res/config/.
#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <sstream>

#include "client/config/Config.h"

namespace {

// The files are read once up front, so the figure is the parse and fill alone.
std::map<std::string, std::string> filesInMemory() {
  std::map<std::string, std::string> files;
  auto disk = client::config::folderReader(CLIENT_SOURCE_RES_DIR);
  for (const char* name : {"goods",          "goods_gods", "buff",          "mon",         "scene",
                           "hell",           "skill",      "gemstone_data", "gemstone_up", "god_goods",
                           "god_goods_cost", "sheng",      "gift",          "guild_build", "vip",
                           "vip_max",        "vip_intro",  "name_common",   "name_man",    "name_woman"}) {
    std::string path = std::string("config/") + name + ".tsv";
    // A file that cannot be read gets no entry, and the reader in BM_ConfigLoadAll then answers
    // nullopt for its path.
    if (auto text = disk(path)) files[path] = std::move(*text);
  }
  return files;
}

void BM_ConfigLoadAll(benchmark::State& state) {
  auto files = filesInMemory();
  // Refers to files rather than owning it, so files must outlive the reader. A hit needs the exact
  // key, such as config/goods.tsv, and returns a copy of the text, which counts in the timed work.
  client::config::FileReader reader = [&](const std::string& path) -> std::optional<std::string> {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  };
  for (auto _ : state) {
    // A fresh Config per pass keeps one load from building on the last; its construction and
    // destruction are timed too.
    client::config::Config config;
    benchmark::DoNotOptimize(config.loadAll(reader));
  }
}
BENCHMARK(BM_ConfigLoadAll)->Unit(benchmark::kMillisecond);

void BM_GoodsRecordById(benchmark::State& state) {
  client::config::Config config;
  // Loaded from disk before the loop, so only the lookup of one fixed id is timed.
  config.loadAll(client::config::folderReader(CLIENT_SOURCE_RES_DIR));
  int id = 2011053;
  for (auto _ : state) benchmark::DoNotOptimize(config.Goods().record(id));
}
BENCHMARK(BM_GoodsRecordById);

}  // namespace
