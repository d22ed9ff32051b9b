// Filling a list view with N rows pushed one by one and placed for the next
// frame (a list of 32,767 rows from the wire is the worst the client meets).
// The baseline of each size is the 1k fill's time scaled linearly to N,
// measured in the same run: `ratio` is 1 for linear growth.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/Baseline.h"
#include "engine/widgets/ScrollView.h"

namespace {

constexpr int kSmallest = 1000;

std::vector<engine::NodePtr> rows(int count) {
  std::vector<engine::NodePtr> made;
  for (int i = 0; i < count; ++i) {
    made.push_back(engine::Node::create());
    made.back()->setContentSize({600, 80});
  }
  return made;
}

enum class End { Back, Front };

void fill(const std::vector<engine::NodePtr>& made, End end) {
  auto list = engine::ListView::create();
  list->setContentSize({600, 900});
  list->setItemsMargin(4);
  for (const engine::NodePtr& row : made) {
    if (end == End::Back) {
      list->pushBackCustomItem(row);
    } else {
      list->insertCustomItem(row, 0);
    }
  }
  benchmark::DoNotOptimize(list->innerContainerSize());  // places them
  list->removeAllItems();
}

double smallestSeconds(End end) {
  static const std::vector<engine::NodePtr> made = rows(kSmallest);
  static const double back = bench::secondsPerCall([] { fill(made, End::Back); }, 50);
  static const double front = bench::secondsPerCall([] { fill(made, End::Front); }, 50);
  return end == End::Back ? back : front;
}

void run(benchmark::State& state, End end) {
  const int count = static_cast<int>(state.range(0));
  const std::vector<engine::NodePtr> made = rows(count);
  bench::runAgainst(state, smallestSeconds(end) * count / kSmallest, [&] { fill(made, end); });
  state.counters["rows"] = count;
}

void BM_ListViewFill(benchmark::State& state) { run(state, End::Back); }
BENCHMARK(BM_ListViewFill)->Arg(1000)->Arg(10000)->Arg(32767)->Unit(benchmark::kMicrosecond);

// Every row inserted at index 0 (a list shown newest first).
void BM_ListViewFillFromTheFront(benchmark::State& state) { run(state, End::Front); }
BENCHMARK(BM_ListViewFillFromTheFront)->Arg(1000)->Arg(10000)->Arg(32767)->Unit(benchmark::kMicrosecond);

}  // namespace
