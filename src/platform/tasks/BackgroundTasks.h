#pragma once
// Work that would hold up a frame (checking and unpacking a download) runs
// off the engine's thread. Its completion comes back from pump(), on the
// thread that pumps, like every other report of the platform.

#include <cstddef>
#include <functional>

namespace platform {

class BackgroundTasks {
 public:
  virtual ~BackgroundTasks() = default;
  // Runs `work` off the pumping thread; `done` follows from a later pump().
  // `work` must own what it touches: it may still run while its poster is gone.
  virtual void post(std::function<void()> work, std::function<void()> done) = 0;
  // Delivers the completions of the work that has finished.
  virtual void pump() = 0;
  // Posted work whose completion has not been delivered yet.
  virtual std::size_t pending() const = 0;
};

}  // namespace platform
