#pragma once
// A Mersenne-twister generator from a seed: the same seed gives the same run.

#include <random>

#include "platform/random/RandomGenerator.h"

namespace platform {

class SeededRandom final : public RandomGenerator {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  std::uint32_t next() override { return static_cast<std::uint32_t>(engine_()); }
  void reseed(std::uint32_t seed) { engine_.seed(seed); }

 private:
  std::mt19937 engine_;
};

}  // namespace platform
