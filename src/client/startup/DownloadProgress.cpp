/*
 * Turns percent reports on single packages into figures for a whole run. The run is started first,
 * then each package, then its reports; every report adds only the growth since the one before, and
 * the speed is measured from that same growth.
 */
#include "client/startup/DownloadProgress.h"

#include <algorithm>
#include <cmath>

#include "client/language/NumberText.h"

namespace client {

double cutDecimals(double value, int decimals) {
  double scale = std::pow(10.0, decimals);
  // 0.3 * 10 is 2.9999999999999996 in binary; it means 3.
  return std::floor(value * scale + 1e-7) / scale;
}

void DownloadProgress::startRun(double pendingKb) {
  total_size_ = cutDecimals(pendingKb, 1);
  dled_size_ = 0;
  percent_ = total_size_ > 0 ? 0 : 100;
}

void DownloadProgress::startPackage(double sizeKb) {
  res_size_ = sizeKb;
  curr_size_ = 0;
}

void DownloadProgress::report(int percent, double nowSeconds) {
  double received = res_size_ * percent / 100.0;
  // With a package of 200 KB, going from 30 to 50 percent means 100 - 60 = 40 KB of growth.
  double delta = received - curr_size_;
  curr_size_ = std::clamp(received, 0.0, res_size_);

  if (!so_time_) {
    so_time_ = nowSeconds;
  } else if (delta > 0) {
    double elapsed = nowSeconds - *so_time_;
    // Two reports at the same instant say nothing about the speed.
    if (elapsed > 0) {
      double speed = std::ceil(delta / elapsed);
      if (speed > 0) dl_speed_ = static_cast<int>(std::min(speed, 2e9));
      // The clock mark moves only with a measurement, so time without growth counts towards the
      // next speed.
      so_time_ = nowSeconds;
    }
  }

  // A package started again is counted from zero once more; the cap keeps the sum within the run's
  // total.
  if (delta >= 0) dled_size_ = std::min(dled_size_ + delta, total_size_);
  dled_size_ = cutDecimals(dled_size_, 1);
  percent_ = total_size_ > 0 ? cutDecimals(dled_size_ / total_size_ * 100, 2) : 100;
}

std::string DownloadProgress::statusLine() const {
  return "更新中，请稍后... " + numberText(static_cast<std::int64_t>(dl_speed_)) + "KB/s";
}

std::string DownloadProgress::sizeLine() const {
  return numberText(dled_size_) + "KB / " + numberText(total_size_) + "KB (" + numberText(percent_) + "%)";
}

}  // namespace client
