#pragma once
// The player of window builds, over SDL2_mixer (opened when the player is). Paths are
// turned into files by the resolver given (the engine's resource search); sounds load
// on first use.

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/sound/SoundPlayer.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

struct MixerLibrary;

using SoundPathResolver = std::function<std::optional<std::string>(const std::string& path)>;

class MixerSoundPlayer final : public SoundPlayer {
 public:
  // Opens the audio device; nothing when there is none (use the null player then).
  static std::unique_ptr<MixerSoundPlayer> open(SoundPathResolver resolver);
  ~MixerSoundPlayer() override;

  void playMusic(const std::string& path, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  void setMusicVolume(double volume) override;
  double musicVolume() const override { return musicVolume_; }
  int playEffect(const std::string& path) override;
  void stopEffect(int id) override;
  void stopAllEffects() override;
  void setEffectsVolume(double volume) override;
  double effectsVolume() const override { return effectsVolume_; }

 private:
  MixerSoundPlayer(const MixerLibrary& mix, SoundPathResolver resolver)
      : mix_(mix), resolver_(std::move(resolver)) {}
  Mix_Chunk* chunkFor(const std::string& path);

  const MixerLibrary& mix_;
  SoundPathResolver resolver_;
  Mix_Music* music_ = nullptr;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<int, int> channels_;  // effect id -> mixer channel
  int nextEffect_ = 1;
  double musicVolume_ = 1.0;
  double effectsVolume_ = 1.0;
};

}  // namespace platform
