/*
 * Turns SIGINT and SIGTERM into a flag to poll: the handler only stores the signal number in a
 * variable shared by the whole process, which stays set until another StopSignals is constructed.
 */
#include "engine/app/StopSignals.h"

namespace engine {
namespace {

volatile std::sig_atomic_t stopSignal = 0;

extern "C" void markStop(int signal) { stopSignal = signal; }

}  // namespace

StopSignals::StopSignals() {
  stopSignal = 0;
  struct sigaction action {};
  action.sa_handler = markStop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &previousInterrupt_);
  sigaction(SIGTERM, &action, &previousTerminate_);
}

StopSignals::~StopSignals() {
  sigaction(SIGINT, &previousInterrupt_, nullptr);
  sigaction(SIGTERM, &previousTerminate_, nullptr);
}

int StopSignals::received() { return stopSignal; }

}  // namespace engine
