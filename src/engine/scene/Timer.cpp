/*
 * Adds up elapsed time and fires calls as their due times pass, several in one step if dt spans
 * them.
 */
#include "engine/scene/Timer.h"

namespace engine {

Timer::Timer(double interval, FirstCall first, int calls)
    : interval_(interval < 0 ? 0 : interval),
      nextDue_(first == FirstCall::AtOnce ? 0 : interval_),
      calls_(calls) {}

void Timer::advance(double dt, const std::function<void(double)>& fire,
                    const std::function<bool()>& keepGoing) {
  elapsed_ += dt;
  if (interval_ <= 0) {
    if (finished()) return;
    ++made_;
    fire(dt);
    return;
  }
  // With interval 0.5 and AfterInterval, advance(1.2) fires at 0.5 and 1.0, passing 0.5 both
  // times; the next is due at 1.5.
  while (!finished() && elapsed_ >= nextDue_ - kTimeEpsilon) {
    double since = nextDue_ - lastCall_;
    lastCall_ = nextDue_;
    nextDue_ += interval_;
    ++made_;
    fire(since);
    if (!keepGoing()) return;
  }
}

}  // namespace engine
