#pragma once
// Each benchmark reports its figure beside a baseline measured in the same run:
// `ratio` is the benchmark's speed as a share of the baseline's (1 = as fast).
// Both are timed in the thread's CPU time, so other work on a shared machine
// does not tilt the ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

namespace bench {

// CPU seconds this thread has run.
inline double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Seconds one call of `work` takes: the best of `rounds` rounds of `calls` calls.
template <class Work>
double secondsPerCall(Work&& work, int calls, int rounds = 7) {
  double best = 1e30;
  for (int round = 0; round < rounds; ++round) {
    const double start = threadSeconds();
    for (int i = 0; i < calls; ++i) work();
    best = std::min(best, (threadSeconds() - start) / calls);
  }
  return best;
}

// Runs the benchmark loop over `work` and reports `ratio` = baseline time / own time
// and both times in microseconds.
template <class Work>
void runAgainst(benchmark::State& state, double baselineSeconds, Work&& work) {
  const double start = threadSeconds();
  for (auto _ : state) work();
  const double own = (threadSeconds() - start) /
                     static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["baseline_us"] = baselineSeconds * 1e6;
  state.counters["own_us"] = own * 1e6;
  state.counters["ratio"] = own > 0 ? baselineSeconds / own : 0;
}

// As runAgainst, for work whose leftovers are cleared out of the clock: each
// iteration times `work()` alone, and what it returns is destroyed untimed.
template <class Work>
void runAgainstTimingOnly(benchmark::State& state, double baselineSeconds, Work&& work) {
  double own = 0;
  for (auto _ : state) {
    const double start = threadSeconds();
    auto leftover = work();
    own += threadSeconds() - start;
    benchmark::DoNotOptimize(leftover);
  }
  own /= static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["baseline_us"] = baselineSeconds * 1e6;
  state.counters["own_us"] = own * 1e6;
  state.counters["ratio"] = own > 0 ? baselineSeconds / own : 0;
}

}  // namespace bench
