#pragma once
// Memory for nodes and actions, handed out in the order they are made from
// large blocks of their own: a tree built in one go lies in a few contiguous
// megabytes, in the order the step and the draw walk visit it, instead of
// between the heap's other blocks (strings, lists, callbacks). Freed memory is
// kept per size, in steps of the pool's grain (16 bytes unless asked), for the
// next object of that size; blocks are never given back. Larger objects come
// from the heap. A pool whose grain is a cache line starts every object on a
// line of its own, so an object's first bytes (what a loop over many of them
// reads) take as few lines as they can.

#include <array>
#include <cstddef>
#include <mutex>
#include <vector>

namespace engine {

class CreationOrderPool {
 public:
  static constexpr std::size_t kGrain = 16;
  static constexpr std::size_t kLargest = 1024;  // larger objects come from the heap
  static constexpr std::size_t kBlockBytes = std::size_t{2} << 20;
  static constexpr std::size_t kCacheLine = 64;

  // `grain`: a power of two from kGrain to kCacheLine.
  explicit CreationOrderPool(std::size_t grain = kGrain) : grain_(grain) {}
  ~CreationOrderPool();
  CreationOrderPool(const CreationOrderPool&) = delete;
  CreationOrderPool& operator=(const CreationOrderPool&) = delete;

  // `bytes` aligned to the grain; release takes the size it was allocated with.
  void* allocate(std::size_t bytes);
  void release(void* memory, std::size_t bytes) noexcept;

  // The pools the node and action classes allocate from (never destroyed: an
  // object may be freed during the program's exit). Nodes start on cache lines.
  static CreationOrderPool& forNodes();
  static CreationOrderPool& forActions();

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  std::size_t sizeClass(std::size_t bytes) const { return (bytes + grain_ - 1) / grain_; }

  std::size_t grain_;
  std::mutex mutex_;
  std::vector<void*> blocks_;
  char* next_ = nullptr;
  char* end_ = nullptr;
  std::array<FreeBlock*, kLargest / kGrain + 1> free_{};
};

// Pooled memory for a class and everything derived from it; the sanitizer
// builds use the heap, so each object keeps its own checked block.
#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_POOLED_IN(pool)
#else
#define ENGINE_POOLED_IN(pool)                                            \
  static void* operator new(std::size_t bytes) {                          \
    return ::engine::CreationOrderPool::pool().allocate(bytes);           \
  }                                                                       \
  static void operator delete(void* memory, std::size_t bytes) noexcept { \
    ::engine::CreationOrderPool::pool().release(memory, bytes);           \
  }
#endif

}  // namespace engine
