#pragma once
// The refining part of the demo world: which roles were given their refine stones.

#include <mutex>
#include <set>

namespace devserver {

struct RefineWorld {
  static constexpr int kStone = 65002;
  static constexpr int kGivenStones = 20;
  std::mutex mutex;
  std::set<int> stonesGiven;
};

}  // namespace devserver
