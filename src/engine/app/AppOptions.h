#pragma once
// The flags of the client binary:
//   --headless          no window, the none renderer
//   --offscreen         SDL's offscreen driver (screenshots without a display)
//   --script FILE       run an automation script (see engine/automation/Script.h)
//   --seconds N         end after N seconds of game time
//   --record FILE       write a person's taps and typing in the window as a script
//   --realtime          keep the clock in real time even while a script runs without a window
//   --data-dir DIR      the writable folder (updates under DIR/update)
//   --res-dir DIR       the read-only resources (default: the source tree's res/)
//   --font FILE         the TTF font (default: CLIENT_FONT, then the bundled CJK font)
//   --art-crosses       debugging: missing art also shows an outlined cross over its box
// Flags take "--flag value" or "--flag=value". Flags an application declares
// with `extraFlags` are kept for it in `extra`.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct AppOptions {
  bool headless = false;
  bool offscreen = false;
  bool realtime = false;
  bool artCrosses = false;
  std::string script;
  std::optional<double> seconds;
  std::string record;
  std::string dataDir;
  std::string resDir;
  std::string font;
  std::map<std::string, std::string> extra;  // declared extra flags and their values ("" for switches)
};

// The options of `args` (without the program name); an error text for an unknown flag or a bad value.
std::variant<AppOptions, std::string> parseAppOptions(const std::vector<std::string>& args,
                                                      const std::set<std::string>& extraFlags = {});
// One line per flag, for a usage message.
std::string appUsage();

}  // namespace engine
