/*
 * Works out a pointer's turn in degrees: start() fixes distance and acceleration, then the caller
 * repeats tick() until it reports the end.
 */
#include "client/modules/activity/WheelSpin.h"

#include <cmath>

namespace client {

double WheelSpin::forwardDistance(double target, double current) {
  if (target > current) return target - current;
  // Goes through zero: from 350 to 10 is 360 - 340 = 20.
  if (target < current) return 360 - (current - target);
  return 0;
}

void WheelSpin::start(double target, double rotation, int turns) {
  double current = std::fmod(rotation, 360.0);
  if (current < 0) current += 360;
  target_ = target;
  start_ = current;
  distance_ = 360.0 * turns + forwardDistance(target, current);
  // Reaching speed v over half of distance d takes v * v / d: 625 / 750 is about 0.83.
  acceleration_ = distance_ > 0 ? kTopSpeed * kTopSpeed / distance_ : kTopSpeed;
  speed_ = 0;
  rotation_ = current;
  running_ = true;
}

WheelSpin::Step WheelSpin::tick() {
  if (!running_) return {rotation_, true};
  if (speed_ >= kTopSpeed && acceleration_ > 0) acceleration_ = -acceleration_;
  speed_ += acceleration_;
  Step step{rotation_, false};
  rotation_ += speed_;
  if (rotation_ >= start_ + distance_ || speed_ <= 0) {
    stop();
    step.ended = true;
  }
  return step;
}

void WheelSpin::stop() {
  rotation_ = target_;
  speed_ = 0;
  running_ = false;
}

}  // namespace client
