#pragma once
// Ties callbacks to the life of the object that schedules them. An object
// keeps a `LifetimeGuard` member and gives each callback it hands out (a timer,
// an HTTP answer, a button) a `watch()`; the callback does nothing once the
// watch is false. A destructor may call `end()` first, so a callback fired
// while the object's members are being taken down does nothing either.
//
//   auto alive = life_.watch();
//   http.get(url, [this, alive](Body body) { if (alive) onAnswer(body); });

#include <memory>
#include <utility>

namespace support {

class LifetimeGuard {
 public:
  // True while the guard lives and has not been ended.
  class Watch {
   public:
    Watch() = default;  // never alive
    explicit operator bool() const {
      std::shared_ptr<const bool> flag = flag_.lock();
      return flag != nullptr && *flag;
    }

   private:
    friend class LifetimeGuard;
    explicit Watch(std::weak_ptr<const bool> flag) : flag_(std::move(flag)) {}
    std::weak_ptr<const bool> flag_;
  };

  LifetimeGuard() = default;
  ~LifetimeGuard() { end(); }
  LifetimeGuard(const LifetimeGuard&) = delete;
  LifetimeGuard& operator=(const LifetimeGuard&) = delete;

  Watch watch() const { return Watch(flag_); }
  bool alive() const { return *flag_; }
  // Every watch handed out turns false for good.
  void end() { *flag_ = false; }

 private:
  std::shared_ptr<bool> flag_ = std::make_shared<bool>(true);
};

}  // namespace support
