#pragma once
// SDL2_mixer, opened when sound is first wanted instead of linked: the mixer and the
// codecs, synthesizer and sound servers it brings are a quarter of the libraries a
// start-up would load, and a machine without sound output never needs them.

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {

// The mixer's functions the sound player calls, with the types its header gives them; the SDL2
// ones come through the mixer's own handle, which finds them in the SDL2 it depends on.
struct MixerLibrary {
  decltype(&::SDL_InitSubSystem) InitSubSystem;
  decltype(&::SDL_QuitSubSystem) QuitSubSystem;
  decltype(&::SDL_GetError) GetError;
  decltype(&::Mix_Init) Init;
  decltype(&::Mix_Quit) Quit;
  decltype(&::Mix_OpenAudio) OpenAudio;
  decltype(&::Mix_CloseAudio) CloseAudio;
  decltype(&::Mix_AllocateChannels) AllocateChannels;
  decltype(&::Mix_LoadWAV) LoadWAV;
  decltype(&::Mix_FreeChunk) FreeChunk;
  decltype(&::Mix_LoadMUS) LoadMUS;
  decltype(&::Mix_FreeMusic) FreeMusic;
  decltype(&::Mix_PlayChannel) PlayChannel;
  decltype(&::Mix_HaltChannel) HaltChannel;
  decltype(&::Mix_PlayMusic) PlayMusic;
  decltype(&::Mix_HaltMusic) HaltMusic;
  decltype(&::Mix_PauseMusic) PauseMusic;
  decltype(&::Mix_ResumeMusic) ResumeMusic;
  decltype(&::Mix_Volume) Volume;
  decltype(&::Mix_VolumeMusic) VolumeMusic;
};

// The mixer, opened on the first call; nullptr (after one console line) when it cannot be.
const MixerLibrary* mixerLibrary();

}  // namespace platform
