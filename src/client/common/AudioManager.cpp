/*
 * Keeps the player's two sound switches and two volumes in step with the settings store and passes
 * them on to the sound player. initSettings() has to run before playback for the stored choices to
 * count. After that, a change to a public field reaches the store through saveSettings(), and a
 * changed volume is heard once its setter is called.
 */
#include "client/common/AudioManager.h"

#include <algorithm>

namespace client {

namespace {

// A stored volume kept to 0..1 (a damaged store must not blast or go negative).
float volumeOf(double stored) {
  // Written as a negated test so that NaN, which fails every ordered comparison, also gives 0; a
  // stored 1.7 comes out as 1.
  if (!(stored >= 0)) return 0;
  return static_cast<float>(std::min(stored, 1.0));
}

}  // namespace

void AudioManager::initSettings() {
  if (settings_.getInt(kSettingsKey, 0) != 0) {
    background_play = settings_.getBool(kMusicOnKey, true);
    effect_play = settings_.getBool(kEffectsOnKey, true);
    background_volume = volumeOf(settings_.getFloat(kMusicVolumeKey, kDefaultVolume));
    effect_volume = volumeOf(settings_.getFloat(kEffectsVolumeKey, kDefaultVolume));
  } else {
    settings_.setInt(kSettingsKey, 1);
    background_play = true;
    effect_play = true;
    background_volume = kDefaultVolume;
    effect_volume = kDefaultVolume;
    saveSettings();
  }
  // Called without an argument, both setters fall back on the fields just filled in above.
  setMusicVolume();
  setEffectsVolume();
}

void AudioManager::saveSettings() {
  settings_.setBool(kMusicOnKey, background_play);
  settings_.setBool(kEffectsOnKey, effect_play);
  settings_.setFloat(kMusicVolumeKey, background_volume);
  settings_.setFloat(kEffectsVolumeKey, effect_volume);
  settings_.flush();
}

void AudioManager::playMusic(const std::string& path, bool loop) {
  sound_.playMusic(path, loop);
  if (!background_play) sound_.stopMusic();
}

void AudioManager::stopMusic() { sound_.stopMusic(); }

void AudioManager::playEffect(const std::string& path) {
  if (effect_play) sound_.playEffect(path);
}

void AudioManager::playEffectAlways(const std::string& path) { sound_.playEffect(path); }

void AudioManager::setMusicVolume(float volume) {
  sound_.setMusicVolume(volume < 0 ? background_volume : volume);
}

void AudioManager::setEffectsVolume(float volume) {
  sound_.setEffectsVolume(volume < 0 ? effect_volume : volume);
}

}  // namespace client
