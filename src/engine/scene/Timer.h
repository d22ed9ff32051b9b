#pragma once
// A repeating or one-shot timer on the virtual clock; node schedules and the
// global scheduler both count time with it, so calls land exactly on their due times.

#include <functional>

namespace engine {

// When the first call of a repeating schedule comes.
enum class FirstCall { AtOnce, AfterInterval };

inline constexpr int kRepeatForever = -1;
// Time comparisons on the virtual clock tolerate this much rounding.
inline constexpr double kTimeEpsilon = 1e-7;

class Timer {
 public:
  // `calls` is how many times it fires in all (kRepeatForever = no end).
  Timer(double interval, FirstCall first, int calls = kRepeatForever);

  // Advances the timer by `dt` and fires every call that fell due, with the time
  // since the previous call (the frame time when the interval is 0). Stops firing
  // as soon as `keepGoing` answers false (the timer was cancelled meanwhile).
  void advance(double dt, const std::function<void(double)>& fire, const std::function<bool()>& keepGoing);
  // True when every call has been made.
  bool finished() const { return calls_ != kRepeatForever && made_ >= calls_; }

 private:
  double interval_;
  double elapsed_ = 0;
  double nextDue_;
  double lastCall_ = 0;
  int calls_;
  int made_ = 0;
};

}  // namespace engine
