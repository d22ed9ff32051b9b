#pragma once
// A scratch object (a parser with its buffers) kept for the whole process and
// lent to one user at a time; a user that finds it lent out, or that does not
// want it, works with one of its own. Not one a thread: the first use of a
// thread_local with a destructor takes the loader's lock, which a library opening
// on another thread holds for all its loading.

#include <mutex>

namespace support {

// `Tag` tells apart the kept objects of different users of the same type.
template <class T, class Tag>
class KeptScratch {
 public:
  explicit KeptScratch(bool wanted = true) : holding_(inUse(), std::defer_lock) {
    if (wanted) holding_.try_lock();
  }
  T& get() { return holding_.owns_lock() ? kept() : own_; }

 private:
  static std::mutex& inUse() {
    static std::mutex once;
    return once;
  }
  static T& kept() {
    static T once;
    return once;
  }
  std::unique_lock<std::mutex> holding_;
  T own_;
};

}  // namespace support
