#pragma once
// Anything the runner calls on every tick.

namespace client {

class RunObject {
 public:
  virtual ~RunObject() = default;
  // Called once per tick with the tick's current time and elapsed time (seconds).
  virtual void Update(double now_time, double elapse_time) = 0;
};

}  // namespace client
