#pragma once
// Whether opening the audio device is worth trying. Starting the audio subsystem
// on a machine without sound and taking it down again costs a start-up stall (a
// device-watch thread is joined in its sleep), so the player asks first.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What the probe looks at; the defaults read the real environment and files.
struct AudioOutputSigns {
  std::function<std::optional<std::string>(const std::string& name)> environment;
  std::function<bool(const std::string& path)> exists;
  std::function<std::vector<std::string>(const std::string& folder)>
      folderEntries;  // names; none when missing
};

// True when a driver was chosen by hand (SDL_AUDIODRIVER), a sound server runs
// (PulseAudio or PipeWire socket, PULSE_SERVER) or the kernel has a sound device
// (/dev/snd/pcm*).
bool audioOutputMayExist(const AudioOutputSigns& signs);
bool audioOutputMayExist();

}  // namespace platform
