#pragma once
// The stretch of memory a group of objects lies in (a node's running actions
// and their parts), so that a loop over many of them can ask the processor for
// each group's bytes a few groups ahead of using them.

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace engine {

struct MemorySpan {
  static constexpr std::size_t kLine = 64;
  const char* begin = nullptr;
  const char* end = nullptr;

  void add(const void* object, std::size_t bytes) {
    if (!object || bytes == 0) return;
    const char* from = static_cast<const char*>(object);
    begin = begin ? std::min(begin, from) : from;
    end = std::max(end, from + bytes);
  }
  // The cache lines it covers (0 when empty).
  std::size_t lines() const {
    if (!begin) return 0;
    const auto first = reinterpret_cast<std::uintptr_t>(begin) / kLine;
    const auto last = (reinterpret_cast<std::uintptr_t>(end) - 1) / kLine;
    return static_cast<std::size_t>(last - first + 1);
  }
};

}  // namespace engine
