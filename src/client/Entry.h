#pragma once
// The entry: the first thing a client runs. Sets the build settings, runs the
// start under the error trace, makes the main scene the running scene, resets
// the recent servers on the first run, reads the channel identity from the
// native bridge (and on App Store builds the device information), then starts
// the update check, which ends in UpdateEnd.

#include <string>
#include <string_view>

namespace client {

class ClientContext;

class Entry {
 public:
  explicit Entry(ClientContext& ctx) : ctx_(ctx) {}

  // Runs the whole start under the error trace; false when it stopped early (the App Store device read
  // failed). A step that throws prints the trace block (with the step) and the exception goes on.
  bool run();

  // The error trace: 40 dashes, the error line, the trace, 40 dashes; returns the message.
  static std::string traceError(std::string_view message, std::string_view trace);
  // Fills `info` (platform, device id, resource version); called when the core loads.
  static void loadClientInfo(ClientContext& ctx);

 private:
  bool start();
  void resetRecentServersOnFirstRun();
  void readChannelIdentity();
  bool runAppStoreSteps();
  void postActivation();

  ClientContext& ctx_;
  const char* step_ = "";  // the step of the start being run, for the trace
};

}  // namespace client
