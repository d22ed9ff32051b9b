// Adding N children to one node (a list of 32,767 rows from the wire is the
// worst the client meets), in the usual order and in reverse depth order,
// against the floor of sorting N pointers once. `ratio` = floor time / own time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/Baseline.h"
#include "engine/scene/Node.h"

namespace {

// The floor: N pointers put in order by one sort.
double sortSeconds(int count) {
  std::vector<engine::NodePtr> nodes;
  for (int i = 0; i < count; ++i) nodes.push_back(engine::Node::create());
  std::vector<engine::Node*> order;
  return bench::secondsPerCall(
      [&] {
        order.clear();
        for (int i = count - 1; i >= 0; --i) order.push_back(nodes[static_cast<std::size_t>(i)].get());
        std::sort(order.begin(), order.end());
        benchmark::DoNotOptimize(order.data());
      },
      5);
}

void addChildren(benchmark::State& state, bool reverseDepth) {
  const int count = static_cast<int>(state.range(0));
  std::vector<engine::NodePtr> nodes;
  for (int i = 0; i < count; ++i) nodes.push_back(engine::Node::create());
  bench::runAgainst(state, sortSeconds(count), [&] {
    engine::NodePtr parent = engine::Node::create();
    for (int i = 0; i < count; ++i)
      parent->addChild(nodes[static_cast<std::size_t>(i)], reverseDepth ? count - i : 0);
    benchmark::DoNotOptimize(parent->children().front());
    parent->removeAllChildren();
  });
  state.counters["children"] = count;
}

void BM_AddChildrenInOrder(benchmark::State& state) { addChildren(state, false); }
BENCHMARK(BM_AddChildrenInOrder)->Arg(1000)->Arg(10000)->Arg(32767)->Unit(benchmark::kMicrosecond);

void BM_AddChildrenInReverseDepth(benchmark::State& state) { addChildren(state, true); }
BENCHMARK(BM_AddChildrenInReverseDepth)->Arg(1000)->Arg(10000)->Arg(32767)->Unit(benchmark::kMicrosecond);

}  // namespace
