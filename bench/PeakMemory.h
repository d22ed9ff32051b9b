#pragma once
// The peak resident memory of the benchmark process, for probes that report it.
#include <fstream>
#include <string>

namespace bench {

// Peak resident memory of this process in MiB (0 when the kernel does not tell).
inline double peakResidentMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

}  // namespace bench
