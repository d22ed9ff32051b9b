// Building the rows of a list from one row layout: 100 rows of the
// role-selection row, read and parsed per row (the loader alone) or parsed once
// (the layout cache the screens load through).

#include <benchmark/benchmark.h>

#include "engine/layout/LayoutCache.h"
#include "engine/resources/FileResources.h"
#include "engine/text/TextMetrics.h"

namespace {

constexpr const char* kRowLayout = "login/selectRoleItem.layout";
constexpr int kRows = 100;

void BM_HundredRowsParsedPerRow(benchmark::State& state) {
  engine::FileResources resources({CLIENT_SOURCE_RES_DIR});
  engine::FixedTextMetrics metrics;
  engine::LayoutLoader loader({resources, metrics});
  for (auto _ : state) {
    for (int row = 0; row < kRows; ++row) benchmark::DoNotOptimize(loader.load(kRowLayout));
  }
}
BENCHMARK(BM_HundredRowsParsedPerRow);

void BM_HundredRowsFromTheCache(benchmark::State& state) {
  engine::FileResources resources({CLIENT_SOURCE_RES_DIR});
  engine::FixedTextMetrics metrics;
  engine::LayoutCache cache({resources, metrics});
  for (auto _ : state) {
    for (int row = 0; row < kRows; ++row) benchmark::DoNotOptimize(cache.load(kRowLayout));
  }
}
BENCHMARK(BM_HundredRowsFromTheCache);

}  // namespace
