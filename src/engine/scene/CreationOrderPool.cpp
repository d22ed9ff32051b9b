#include "engine/scene/CreationOrderPool.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>

namespace engine {

CreationOrderPool::~CreationOrderPool() {
  for (void* block : blocks_) std::free(block);
}

void* CreationOrderPool::allocate(std::size_t bytes) {
  if (bytes == 0) bytes = 1;
  if (bytes > kLargest) return ::operator new(bytes);
  const std::size_t size = sizeClass(bytes);
  std::lock_guard lock(mutex_);
  if (FreeBlock* reused = free_[size]) {
    free_[size] = reused->next;
    return reused;
  }
  const std::size_t rounded = size * grain_;
  if (static_cast<std::size_t>(end_ - next_) < rounded) {
    // Blocks on huge-page boundaries. From the second on (a large tree) the kernel
    // is asked to back them with huge pages, so a walk over the tree misses the
    // address cache once a block instead of once a page; the first block, all a
    // usual screen needs, keeps small pages and costs only the pages it touches.
    void* block = std::aligned_alloc(kBlockBytes, kBlockBytes);
    if (!block) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    if (!blocks_.empty()) madvise(block, kBlockBytes, MADV_HUGEPAGE);
#endif
    blocks_.push_back(block);
    next_ = static_cast<char*>(block);
    end_ = next_ + kBlockBytes;
  }
  void* memory = next_;
  next_ += rounded;
  return memory;
}

void CreationOrderPool::release(void* memory, std::size_t bytes) noexcept {
  if (!memory) return;
  if (bytes == 0) bytes = 1;
  if (bytes > kLargest) return ::operator delete(memory);
  const std::size_t size = sizeClass(bytes);
  std::lock_guard lock(mutex_);
  free_[size] = new (memory) FreeBlock{free_[size]};
}

CreationOrderPool& CreationOrderPool::forNodes() {
  static CreationOrderPool* pool = new CreationOrderPool(kCacheLine);
  return *pool;
}

CreationOrderPool& CreationOrderPool::forActions() {
  static CreationOrderPool* pool = new CreationOrderPool;
  return *pool;
}

}  // namespace engine
