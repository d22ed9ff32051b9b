#pragma once
// Each benchmark reports its figure beside a baseline measured in the same run:
// `ratio` is the benchmark's speed as a share of the baseline's (1 = as fast).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace bench {

// Seconds one call of `work` takes: the best of `rounds` rounds of `calls` calls.
template <class Work>
double secondsPerCall(Work&& work, int calls, int rounds = 7) {
  double best = 1e30;
  for (int round = 0; round < rounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i) work();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count() / calls);
  }
  return best;
}

// Runs the benchmark loop over `work` and reports `ratio` = baseline time / own time
// and both times in microseconds.
template <class Work>
void runAgainst(benchmark::State& state, double baselineSeconds, Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) work();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  const double own = took.count() / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["baseline_us"] = baselineSeconds * 1e6;
  state.counters["own_us"] = own * 1e6;
  state.counters["ratio"] = own > 0 ? baselineSeconds / own : 0;
}

}  // namespace bench
