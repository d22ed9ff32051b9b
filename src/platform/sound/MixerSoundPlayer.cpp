/*
 * Drives sound through the function table that mixerLibrary() hands out. open() brings the audio
 * subsystem, the formats, the device and 16 channels up in that order, and the destructor takes
 * them down in reverse. One music piece is held at a time and freed when replaced, while loaded
 * effects stay cached by path until the player goes. Callers know effects by ids of the player's
 * own, since the mixer gives the same channel out again.
 */
#include "platform/sound/MixerSoundPlayer.h"

#include "platform/sound/AudioOutputProbe.h"
#include "platform/sound/MixerLibrary.h"
#include "platform/sound/NullSoundPlayer.h"
#include "support/Console.h"

namespace platform {

namespace {

// Adding 0.5 before the cast rounds to the nearest step: with a maximum of 128, 0.7 gives 89.6 and
// becomes 90.
int mixerVolume(double volume) { return static_cast<int>(clampVolume(volume) * MIX_MAX_VOLUME + 0.5); }

}  // namespace

std::unique_ptr<MixerSoundPlayer> MixerSoundPlayer::open(SoundPathResolver resolver) {
  // Without any sign of a sound output the subsystem is not started at all: taking
  // it down again after a failed open stalls the start-up for a tenth of a second.
  if (!audioOutputMayExist()) {
    console::print("sound: no audio device");
    return nullptr;
  }
  const MixerLibrary* mix = mixerLibrary();
  if (!mix) return nullptr;
  if (mix->InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  mix->Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    console::print(std::string("sound: no audio device: ") + mix->GetError());
    // No player exists yet whose destructor would undo InitSubSystem.
    mix->QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  mix->AllocateChannels(16);
  return std::unique_ptr<MixerSoundPlayer>(new MixerSoundPlayer(*mix, std::move(resolver)));
}

MixerSoundPlayer::~MixerSoundPlayer() {
  // Playback is halted before the music and chunks are freed, so the mixer is not reading them at
  // that moment.
  mix_.HaltChannel(-1);
  mix_.HaltMusic();
  if (music_) mix_.FreeMusic(music_);
  for (auto& [path, chunk] : chunks_) mix_.FreeChunk(chunk);
  mix_.CloseAudio();
  mix_.Quit();
  mix_.QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerSoundPlayer::playMusic(const std::string& path, bool loop) {
  stopMusic();
  auto file = resolver_(path);
  if (!file) return;
  music_ = mix_.LoadMUS(file->c_str());
  if (music_ == nullptr) {
    console::print("sound: cannot play " + path);
    return;
  }
  mix_.VolumeMusic(mixerVolume(musicVolume_));
  // The mixer takes -1 as endless repetition and 1 as a single pass.
  mix_.PlayMusic(music_, loop ? -1 : 1);
}

void MixerSoundPlayer::stopMusic() {
  mix_.HaltMusic();
  if (music_) mix_.FreeMusic(music_);
  music_ = nullptr;
}

void MixerSoundPlayer::pauseMusic() { mix_.PauseMusic(); }
void MixerSoundPlayer::resumeMusic() { mix_.ResumeMusic(); }

void MixerSoundPlayer::setMusicVolume(double volume) {
  musicVolume_ = clampVolume(volume);
  mix_.VolumeMusic(mixerVolume(musicVolume_));
}

Mix_Chunk* MixerSoundPlayer::chunkFor(const std::string& path) {
  auto found = chunks_.find(path);
  if (found != chunks_.end()) return found->second;
  auto file = resolver_(path);
  Mix_Chunk* chunk = file ? mix_.LoadWAV(file->c_str()) : nullptr;
  // The null is cached too, so this message appears once for each missing path.
  if (chunk == nullptr) console::print("sound: cannot play " + path);
  chunks_[path] = chunk;  // a missing sound is remembered as missing
  return chunk;
}

int MixerSoundPlayer::playEffect(const std::string& path) {
  Mix_Chunk* chunk = chunkFor(path);
  if (chunk == nullptr) return 0;
  int channel = mix_.PlayChannel(-1, chunk, 0);
  // The mixer picks a free channel itself and returns -1 when all are busy; the caller then gets
  // 0, which is never a real id because ids start at 1.
  if (channel < 0) return 0;
  mix_.Volume(channel, mixerVolume(effectsVolume_));
  int id = nextEffect_++;
  // A channel handed out again means its earlier effect is over, so the old id is forgotten. If
  // effect 1 ended on channel 0 and effect 2 now gets it, stopEffect(1) finds nothing and leaves
  // effect 2 playing.
  std::erase_if(channels_, [channel](const auto& entry) { return entry.second == channel; });
  channels_[id] = channel;
  return id;
}

void MixerSoundPlayer::stopEffect(int id) {
  auto found = channels_.find(id);
  if (found == channels_.end()) return;
  mix_.HaltChannel(found->second);
  channels_.erase(found);
}

void MixerSoundPlayer::stopAllEffects() {
  mix_.HaltChannel(-1);
  channels_.clear();
}

void MixerSoundPlayer::setEffectsVolume(double volume) {
  effectsVolume_ = clampVolume(volume);
  mix_.Volume(-1, mixerVolume(effectsVolume_));
}

}  // namespace platform
