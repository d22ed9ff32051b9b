#pragma once
// The global scheduler: callbacks not bound to a node (the client's game tick).
// Driven by the director's virtual clock; a schedule added during a pass first runs in the next pass.

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Timer.h"

namespace engine {

class Scheduler {
 public:
  using Id = int;
  // Calls `callback` every `interval` seconds (0 = every pass) with the time since its previous call.
  Id schedule(std::function<void(double)> callback, double interval,
              FirstCall first = FirstCall::AfterInterval, int calls = kRepeatForever);
  // Stops a schedule; no effect on an unknown or finished id.
  void unschedule(Id id);
  void unscheduleAll();
  bool isScheduled(Id id) const;
  // Advances every schedule by `dt` (the director calls it once per pass).
  void update(double dt);

 private:
  struct Entry {
    Id id;
    Timer timer;
    std::function<void(double)> callback;
    bool cancelled = false;
    bool newThisPass = false;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  Id nextId_ = 1;
  bool updating_ = false;
};

}  // namespace engine
