/*
 * Fills a table of function pointers from the SDL2_mixer shared library at run time. mixerLibrary
 * opens the library under one of two names and hands takeAll over to look up each symbol; callers
 * then share the one resulting table.
 */
#include "platform/sound/MixerLibrary.h"

#include "support/DynamicLibrary.h"

namespace platform {

using support::takeSymbol;

namespace {

// The chain stops at the first symbol that is not found, leaving the later pointers unfilled. A
// function added to MixerLibrary needs its lookup here too.
bool takeAll(void* library, MixerLibrary& m) {
  return takeSymbol(library, "SDL_InitSubSystem", m.InitSubSystem) &&
         takeSymbol(library, "SDL_QuitSubSystem", m.QuitSubSystem) &&
         takeSymbol(library, "SDL_GetError", m.GetError) && takeSymbol(library, "Mix_Init", m.Init) &&
         takeSymbol(library, "Mix_Quit", m.Quit) && takeSymbol(library, "Mix_OpenAudio", m.OpenAudio) &&
         takeSymbol(library, "Mix_CloseAudio", m.CloseAudio) &&
         takeSymbol(library, "Mix_AllocateChannels", m.AllocateChannels) &&
         takeSymbol(library, "Mix_LoadWAV", m.LoadWAV) && takeSymbol(library, "Mix_FreeChunk", m.FreeChunk) &&
         takeSymbol(library, "Mix_LoadMUS", m.LoadMUS) && takeSymbol(library, "Mix_FreeMusic", m.FreeMusic) &&
         takeSymbol(library, "Mix_PlayChannel", m.PlayChannel) &&
         takeSymbol(library, "Mix_HaltChannel", m.HaltChannel) &&
         takeSymbol(library, "Mix_PlayMusic", m.PlayMusic) &&
         takeSymbol(library, "Mix_HaltMusic", m.HaltMusic) &&
         takeSymbol(library, "Mix_PauseMusic", m.PauseMusic) &&
         takeSymbol(library, "Mix_ResumeMusic", m.ResumeMusic) &&
         takeSymbol(library, "Mix_Volume", m.Volume) && takeSymbol(library, "Mix_VolumeMusic", m.VolumeMusic);
}

}  // namespace

// The static is initialized once, even when threads race to the first call. A null result is kept
// as well, so a failed open is not tried again.
const MixerLibrary* mixerLibrary() {
  static const MixerLibrary* const mixer = support::openLibraryTable<MixerLibrary>(
      {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"}, "sound", "mixer", takeAll);
  return mixer;
}

}  // namespace platform
