#include "platform/sound/MixerLibrary.h"

#include <string>

#include "support/Console.h"
#include "support/DynamicLibrary.h"

namespace platform {

using support::openFirstLibrary;
using support::takeSymbol;

namespace {

const MixerLibrary* openMixer() {
  std::string why;
  void* library = openFirstLibrary({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"}, why);
  if (!library) {
    console::print("sound: no mixer library: " + why);
    return nullptr;
  }
  static MixerLibrary mixer;
  const bool whole = takeSymbol(library, "Mix_Init", mixer.Init) &&
                     takeSymbol(library, "Mix_Quit", mixer.Quit) &&
                     takeSymbol(library, "Mix_OpenAudio", mixer.OpenAudio) &&
                     takeSymbol(library, "Mix_CloseAudio", mixer.CloseAudio) &&
                     takeSymbol(library, "Mix_AllocateChannels", mixer.AllocateChannels) &&
                     takeSymbol(library, "Mix_LoadWAV", mixer.LoadWAV) &&
                     takeSymbol(library, "Mix_FreeChunk", mixer.FreeChunk) &&
                     takeSymbol(library, "Mix_LoadMUS", mixer.LoadMUS) &&
                     takeSymbol(library, "Mix_FreeMusic", mixer.FreeMusic) &&
                     takeSymbol(library, "Mix_PlayChannel", mixer.PlayChannel) &&
                     takeSymbol(library, "Mix_HaltChannel", mixer.HaltChannel) &&
                     takeSymbol(library, "Mix_PlayMusic", mixer.PlayMusic) &&
                     takeSymbol(library, "Mix_HaltMusic", mixer.HaltMusic) &&
                     takeSymbol(library, "Mix_PauseMusic", mixer.PauseMusic) &&
                     takeSymbol(library, "Mix_ResumeMusic", mixer.ResumeMusic) &&
                     takeSymbol(library, "Mix_Volume", mixer.Volume) &&
                     takeSymbol(library, "Mix_VolumeMusic", mixer.VolumeMusic);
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
