/*
 * Records sound requests in members instead of playing them: the current music and its state are
 * overwritten, while the lists of starts and stops only grow. It also holds clampVolume, which
 * both players use.
 */
#include "platform/sound/NullSoundPlayer.h"

#include <algorithm>
#include <cmath>

namespace platform {

double clampVolume(double volume) {
  // std::clamp would pass not-a-number through, as its comparisons are all false.
  if (std::isnan(volume)) return 0.0;
  return std::clamp(volume, 0.0, 1.0);
}

void NullSoundPlayer::playMusic(const std::string& path, bool loop) {
  music_ = path;
  loop_ = loop;
  paused_ = false;
  musicStarted_.push_back(path);
}

void NullSoundPlayer::stopMusic() {
  music_.clear();
  paused_ = false;
}

void NullSoundPlayer::pauseMusic() {
  if (!music_.empty()) paused_ = true;
}

void NullSoundPlayer::resumeMusic() { paused_ = false; }

void NullSoundPlayer::setMusicVolume(double volume) { musicVolume_ = clampVolume(volume); }

int NullSoundPlayer::playEffect(const std::string& path) {
  int id = nextEffect_++;
  // The volume is copied now, so a later setEffectsVolume does not alter this record.
  effects_.push_back(Effect{id, path, effectsVolume_});
  return id;
}

void NullSoundPlayer::stopEffect(int id) { stoppedEffects_.push_back(id); }

void NullSoundPlayer::stopAllEffects() {
  for (const auto& effect : effects_) stoppedEffects_.push_back(effect.id);
}

void NullSoundPlayer::setEffectsVolume(double volume) { effectsVolume_ = clampVolume(volume); }

}  // namespace platform
