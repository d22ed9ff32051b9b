/*
 * Checks where a pool puts objects by comparing addresses as integers. Sizes are rounded up to the
 * pool's grain, new places follow one another in creation order, and a released place is handed
 * out again for its own rounded size. Because of that, release must be told the size that was
 * requested.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/scene/CreationOrderPool.h"

namespace engine {
namespace {

std::uintptr_t at(const void* memory) { return reinterpret_cast<std::uintptr_t>(memory); }

TEST(CreationOrderPoolTest, ObjectsLieBackToBackInTheOrderMadeAndAFreedPlaceGoesToItsOwnSize) {
  CreationOrderPool pool;
  void* a = pool.allocate(24);
  void* b = pool.allocate(32);
  // 40 bytes take 48, which is why the next new place starts 48 after c.
  void* c = pool.allocate(40);
  EXPECT_EQ(at(a) % CreationOrderPool::kGrain, 0u);
  EXPECT_EQ(at(b), at(a) + 32);
  EXPECT_EQ(at(c), at(b) + 32);
  pool.release(b, 32);
  void* other = pool.allocate(48);
  EXPECT_NE(other, b) << "a freed place is kept for its own size";
  EXPECT_EQ(at(other), at(c) + 48);
  EXPECT_EQ(pool.allocate(17), b) << "17 bytes round up to the freed 32";
  // Sizes above kLargest must work too; writing the whole length shows that the memory really
  // reaches that far.
  void* large = pool.allocate(CreationOrderPool::kLargest + 1);
  std::memset(large, 1, CreationOrderPool::kLargest + 1);
  pool.release(large, CreationOrderPool::kLargest + 1);
}

TEST(CreationOrderPoolTest, ALineGrainedPoolStartsEveryObjectOnALineOfItsOwn) {
  CreationOrderPool pool(CreationOrderPool::kCacheLine);
  // With 64-byte lines, 248 bytes take four lines (256), 8 take one and 65 take two (128).
  void* a = pool.allocate(248);
  void* b = pool.allocate(8);
  void* c = pool.allocate(65);
  EXPECT_EQ(at(a) % CreationOrderPool::kCacheLine, 0u);
  EXPECT_EQ(at(b), at(a) + 256);
  EXPECT_EQ(at(c), at(b) + 64);
  pool.release(a, 248);
  EXPECT_EQ(pool.allocate(193), a) << "193 bytes round up to the freed four lines";
  EXPECT_EQ(at(pool.allocate(1)), at(c) + 128);
}

TEST(CreationOrderPoolTest, AFullBlockGoesOnInANewOneWithoutOverlap) {
  CreationOrderPool pool;
  constexpr std::size_t kSize = CreationOrderPool::kLargest;
  // Two more objects than fit in one block, so the pool has to open another.
  const std::size_t count = CreationOrderPool::kBlockBytes / kSize + 2;
  std::vector<void*> made;
  for (std::size_t i = 0; i < count; ++i) {
    made.push_back(pool.allocate(kSize));
    std::memset(made.back(), static_cast<int>(i), kSize);
  }
  // Checked only after all objects are filled: an overlap would have overwritten the first or last
  // byte of an earlier one.
  for (std::size_t i = 0; i < count; ++i) {
    EXPECT_EQ(*static_cast<unsigned char*>(made[i]), static_cast<unsigned char>(i)) << i;
    EXPECT_EQ(*(static_cast<unsigned char*>(made[i]) + kSize - 1), static_cast<unsigned char>(i)) << i;
  }
  for (void* memory : made) pool.release(memory, kSize);
}

}  // namespace
}  // namespace engine
