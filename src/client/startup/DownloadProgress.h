#pragma once
// The figures of the progress screen while packages download: sizes in
// kilobytes over all pending packages of the run, the received share in
// percent and the last measured speed.

#include <optional>
#include <string>

namespace client {

class DownloadProgress {
 public:
  // A new run over pending packages whose sizes sum to `pendingKb`.
  void startRun(double pendingKb);
  // The package of `sizeKb` starts (again): nothing of it received yet.
  void startPackage(double sizeKb);
  // The current package is `percent` received at clock time `nowSeconds`.
  void report(int percent, double nowSeconds);

  double total_size() const { return total_size_; }
  double dled_size() const { return dled_size_; }
  double res_size() const { return res_size_; }
  double curr_size() const { return curr_size_; }
  int dl_speed() const { return dl_speed_; }
  // Share of the run received, cut to two decimals; 100 when nothing is pending.
  double percent() const { return percent_; }

  // "更新中，请稍后... <speed>KB/s".
  std::string statusLine() const;
  // "<received>KB / <total>KB (<percent>%)".
  std::string sizeLine() const;

 private:
  double total_size_ = 0;
  double dled_size_ = 0;
  double res_size_ = 0;
  double curr_size_ = 0;
  int dl_speed_ = 0;
  std::optional<double> so_time_;
  double percent_ = 0;
};

// `value` cut down to `decimals` decimals (a hair of rounding noise is forgiven).
double cutDecimals(double value, int decimals);

}  // namespace client
