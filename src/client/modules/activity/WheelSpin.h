#pragma once
// The turn of a wheel's pointer to a drawn sector: it speeds up evenly to
// about 25 degrees a tick over half the distance and slows down evenly over
// the rest, after two or three whole turns, and ends exactly on the target.

namespace client {

class WheelSpin {
 public:
  static constexpr double kTopSpeed = 25;

  // The forward distance from `current` to `target` (both in 0..360), 0 when they are equal.
  static double forwardDistance(double target, double current);

  // Starts a turn from `rotation` to `target` after `turns` whole turns.
  void start(double target, double rotation, int turns);
  // One tick: the angle to draw the pointer at, and whether the turn ended (the pointer then stands on
  // the target).
  struct Step {
    double drawAt = 0;
    bool ended = false;
  };
  Step tick();
  // Ends the turn where it is (the pointer stands on the target).
  void stop();

  bool running() const { return running_; }
  double rotation() const { return rotation_; }
  double distance() const { return distance_; }

 private:
  double target_ = 0, start_ = 0, distance_ = 0;
  double rotation_ = 0, speed_ = 0, acceleration_ = 0;
  bool running_ = false;
};

}  // namespace client
