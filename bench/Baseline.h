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

// As runAgainst, for a baseline taken in the same stretch of time as the work. A
// shared core's speed for the very same work drifts by more than half within tens
// of milliseconds (its neighbours' load, its clock), so a baseline measured once,
// before or after, tilts the ratio either way from run to run. Here every
// `roundCalls` calls of `work` are followed by `baselineCalls` calls of
// `baseline`, outside the benchmark's clock; the baseline figure is its time per
// call times `scale`.
template <class Work, class BaselineWork>
void runAlternating(benchmark::State& state, int roundCalls, BaselineWork&& baseline, int baselineCalls,
                    double scale, Work&& work) {
  double own = 0, base = 0;
  long ownCalls = 0, baseCalls = 0;
  auto timeBaseline = [&] {
    const double start = threadSeconds();
    for (int i = 0; i < baselineCalls; ++i) baseline();
    base += threadSeconds() - start;
    baseCalls += baselineCalls;
  };
  int inRound = 0;
  double roundStart = threadSeconds();
  for (auto _ : state) {
    work();
    if (++inRound < roundCalls) continue;
    state.PauseTiming();
    own += threadSeconds() - roundStart;
    ownCalls += inRound;
    inRound = 0;
    timeBaseline();
    state.ResumeTiming();
    roundStart = threadSeconds();
  }
  if (ownCalls == 0) {  // too few iterations for a whole round: one more, untimed by the library
    roundStart = threadSeconds();
    for (int i = 0; i < roundCalls; ++i) work();
    own += threadSeconds() - roundStart;
    ownCalls += roundCalls;
    timeBaseline();
  }
  const double ownPerCall = own / static_cast<double>(ownCalls);
  const double baselinePerCall = base / static_cast<double>(baseCalls) * scale;
  state.counters["baseline_us"] = baselinePerCall * 1e6;
  state.counters["own_us"] = ownPerCall * 1e6;
  state.counters["ratio"] = ownPerCall > 0 ? baselinePerCall / ownPerCall : 0;
}

}  // namespace bench
