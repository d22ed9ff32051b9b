#pragma once
// Where the time comes from: the wall clock and the processor time of this process.

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since 1970-01-01 UTC, with sub-second precision.
  virtual double wallSeconds() const = 0;
  // Processor seconds used by this process so far.
  virtual double processorSeconds() const = 0;
};

// The machine's clocks.
class SystemClock final : public Clock {
 public:
  double wallSeconds() const override;
  double processorSeconds() const override;
};

// A clock that moves only when told: the clock of tests.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(double wallSeconds = 1700000000.0) : wall_(wallSeconds) {}
  double wallSeconds() const override { return wall_; }
  double processorSeconds() const override { return processor_; }
  void setWall(double seconds) { wall_ = seconds; }
  // Moves both clocks on by `seconds`.
  void advance(double seconds) {
    wall_ += seconds;
    processor_ += seconds;
  }

 private:
  double wall_;
  double processor_ = 0.0;
};

}  // namespace platform
