#include "platform/sound/MixerLibrary.h"

#include <dlfcn.h>

#include <cstring>
#include <string>

#include "support/Console.h"

namespace platform {

namespace {

template <class Function>
bool take(void* library, const char* name, Function& function) {
  void* symbol = dlsym(library, name);
  static_assert(sizeof function == sizeof symbol);
  std::memcpy(&function, &symbol, sizeof function);  // an object pointer to a function pointer
  return symbol != nullptr;
}

const MixerLibrary* openMixer() {
  void* library = nullptr;
  for (const char* name : {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"}) {
    library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (library) break;
  }
  if (!library) {
    console::print("sound: no mixer library: " + std::string(dlerror()));
    return nullptr;
  }
  static MixerLibrary mixer;
  const bool whole =
      take(library, "Mix_Init", mixer.Init) && take(library, "Mix_Quit", mixer.Quit) &&
      take(library, "Mix_OpenAudio", mixer.OpenAudio) && take(library, "Mix_CloseAudio", mixer.CloseAudio) &&
      take(library, "Mix_AllocateChannels", mixer.AllocateChannels) &&
      take(library, "Mix_LoadWAV", mixer.LoadWAV) && take(library, "Mix_FreeChunk", mixer.FreeChunk) &&
      take(library, "Mix_LoadMUS", mixer.LoadMUS) && take(library, "Mix_FreeMusic", mixer.FreeMusic) &&
      take(library, "Mix_PlayChannel", mixer.PlayChannel) &&
      take(library, "Mix_HaltChannel", mixer.HaltChannel) &&
      take(library, "Mix_PlayMusic", mixer.PlayMusic) && take(library, "Mix_HaltMusic", mixer.HaltMusic) &&
      take(library, "Mix_PauseMusic", mixer.PauseMusic) &&
      take(library, "Mix_ResumeMusic", mixer.ResumeMusic) && take(library, "Mix_Volume", mixer.Volume) &&
      take(library, "Mix_VolumeMusic", mixer.VolumeMusic);
  if (!whole) {
    console::print("sound: the mixer library lacks a function");
    return nullptr;  // the library stays open: a second try would fail alike
  }
  return &mixer;
}

}  // namespace

const MixerLibrary* mixerLibrary() {
  static const MixerLibrary* const mixer = openMixer();
  return mixer;
}

}  // namespace platform
