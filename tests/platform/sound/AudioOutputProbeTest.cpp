/*
 * Runs audioOutputMayExist against a table of made-up machines and checks when it finds the audio
 * device worth trying. Each case supplies environment variables, existing paths and the names in
 * /dev/snd. They reach the probe through the three callbacks of AudioOutputSigns, so the verdict
 * does not depend on the sound hardware of the machine running the test.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/sound/AudioOutputProbe.h"

namespace platform {
namespace {

TEST(AudioOutputProbeTest, TriesTheDeviceOnlyWithASignOfSound) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> environment;
    std::set<std::string> files;
    std::vector<std::string> devices;  // entries of /dev/snd
    bool expected;
  };
  const std::vector<Case> cases = {
      {"nothing at all", {}, {}, {}, false},
      {"a driver chosen by hand", {{"SDL_AUDIODRIVER", "dummy"}}, {}, {}, true},
      {"an empty driver variable", {{"SDL_AUDIODRIVER", ""}}, {}, {}, false},
      {"a remote sound server", {{"PULSE_SERVER", "tcp:host"}}, {}, {}, true},
      {"a PulseAudio socket", {{"XDG_RUNTIME_DIR", "/run/user/1"}}, {"/run/user/1/pulse/native"}, {}, true},
      {"a PipeWire socket", {{"XDG_RUNTIME_DIR", "/run/user/1"}}, {"/run/user/1/pipewire-0"}, {}, true},
      {"a runtime folder without sockets", {{"XDG_RUNTIME_DIR", "/run/user/1"}}, {}, {}, false},
      {"a sound card", {}, {}, {"controlC0", "pcmC0D0p"}, true},
      {"only a control device", {}, {}, {"controlC0", "timer"}, false},
  };
  for (const Case& c : cases) {
    AudioOutputSigns signs;
    signs.environment = [&](const std::string& name) -> std::optional<std::string> {
      auto found = c.environment.find(name);
      // Unset and empty stay distinct here: the probe gets nullopt for a missing variable and ""
      // for an empty SDL_AUDIODRIVER, and both must count as no sign.
      if (found == c.environment.end()) return std::nullopt;
      return found->second;
    };
    signs.exists = [&](const std::string& path) { return c.files.count(path) > 0; };
    // A folder with entries is not enough: controlC0 and timer expect false, while controlC0 with
    // pcmC0D0p expects true.
    signs.folderEntries = [&](const std::string& folder) {
      return folder == "/dev/snd" ? c.devices : std::vector<std::string>{};
    };
    EXPECT_EQ(audioOutputMayExist(signs), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace platform
