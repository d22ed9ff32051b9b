#pragma once
// A standard allocator over one of the creation-order pools, for the lists an
// object keeps beside it (a sequence's steps): they come from the same blocks,
// next to the object, instead of from the heap. The sanitizer builds use the heap.

#include <cstddef>
#include <new>

#include "engine/scene/CreationOrderPool.h"

namespace engine {

template <class T, CreationOrderPool& (*Pool)()>
struct PoolAllocator {
  using value_type = T;
  template <class U>
  struct rebind {
    using other = PoolAllocator<U, Pool>;
  };

  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U, Pool>&) {}  // NOLINT: converting, as allocators are

  T* allocate(std::size_t count) {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<T*>(::operator new(count * sizeof(T)));
#else
    return static_cast<T*>(Pool().allocate(count * sizeof(T)));
#endif
  }
  void deallocate(T* memory, std::size_t count) noexcept {
#if defined(__SANITIZE_ADDRESS__)
    ::operator delete(memory, count * sizeof(T));
#else
    Pool().release(memory, count * sizeof(T));
#endif
  }
  template <class U>
  friend bool operator==(const PoolAllocator&, const PoolAllocator<U, Pool>&) {
    return true;
  }
};

}  // namespace engine
