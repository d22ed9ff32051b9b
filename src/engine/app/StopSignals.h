#pragma once
// SIGINT and SIGTERM as a request to stop: while a StopSignals lives, either
// signal only marks the request, and the app loop ends at the next frame and
// takes the client down as a closed window would (settings stored, the
// connection closed). The handlers in place before are restored afterwards.

#include <csignal>

namespace engine {

class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The signal that asked to stop; 0 when none came.
  static int received();

 private:
  struct sigaction previousInterrupt_ {};
  struct sigaction previousTerminate_ {};
};

}  // namespace engine
