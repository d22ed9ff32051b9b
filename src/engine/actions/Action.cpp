/*
 * Turns time steps into progress from 0 to 1 and returns the time beyond the end.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void Action::start(Node& target) { target_ = &target; }

void IntervalAction::start(Node& target) {
  Action::start(target);
  elapsed_ = 0;
  done_ = false;
  begin(target);
}

double IntervalAction::step(double dt) {
  if (done_) return dt;
  elapsed_ += dt;
  // A zero duration ends here on its first step, so the division below never sees 0.
  if (elapsed_ >= duration_ - kTimeEpsilon) {
    done_ = true;
    update(1.0);
    return std::max(0.0, elapsed_ - duration_);
  }
  update(std::clamp(elapsed_ / duration_, 0.0, 1.0));
  return 0;
}

}  // namespace engine
