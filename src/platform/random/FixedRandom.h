#pragma once
// A generator that hands out the values a test gave it, in a loop.

#include <cassert>
#include <vector>

#include "platform/random/RandomGenerator.h"

namespace platform {

class FixedRandom final : public RandomGenerator {
 public:
  explicit FixedRandom(std::vector<std::uint32_t> values) : values_(std::move(values)) {
    assert(!values_.empty());
  }
  std::uint32_t next() override {
    std::uint32_t value = values_[position_];
    position_ = (position_ + 1) % values_.size();
    return value;
  }

 private:
  std::vector<std::uint32_t> values_;
  std::size_t position_ = 0;
};

}  // namespace platform
