/*
 * Looks for signs of a sound output, cheapest first: environment variables, then sound server
 * sockets, then the kernel's device names. The first sign found ends the search. The decision
 * reads the system only through the three functions in AudioOutputSigns, and the overload without
 * arguments fills those with the real environment and file system.
 */
#include "platform/sound/AudioOutputProbe.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

bool hasPcmDevice(const AudioOutputSigns& signs) {
  for (const std::string& name : signs.folderEntries("/dev/snd")) {
    if (name.rfind("pcm", 0) == 0) return true;
  }
  return false;
}

}  // namespace

bool audioOutputMayExist(const AudioOutputSigns& signs) {
  const auto variable = [&](const char* name) {
    std::optional<std::string> value = signs.environment(name);
    // A variable set to an empty string counts as not set.
    return value && !value->empty();
  };
  if (variable("SDL_AUDIODRIVER") || variable("PULSE_SERVER")) return true;
  if (std::optional<std::string> runtime = signs.environment("XDG_RUNTIME_DIR");
      runtime && !runtime->empty()) {
    for (const char* socket : {"/pulse/native", "/pipewire-0"}) {
      if (signs.exists(*runtime + socket)) return true;
    }
  }
  return hasPcmDevice(signs);
}

bool audioOutputMayExist() {
  AudioOutputSigns signs;
  signs.environment = [](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
  signs.exists = [](const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
  };
  signs.folderEntries = [](const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
      names.push_back(entry.path().filename().string());
    return names;
  };
  return audioOutputMayExist(signs);
}

}  // namespace platform
