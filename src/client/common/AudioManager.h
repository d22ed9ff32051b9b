#pragma once
// The sound unit: background music and effects of the whole client, and the
// player's two switches and two volumes mirrored in the settings store.

#include <string>

#include "platform/settings/SettingsStore.h"
#include "platform/sound/SoundPlayer.h"

namespace client {

class AudioManager {
 public:
  static constexpr const char* kClickSound = "sounds/buttoneffect.wav";
  static constexpr const char* kBackgroundMusic = "sounds/background.mp3";

  static constexpr const char* kSettingsKey = "audio_settings";
  static constexpr const char* kMusicOnKey = "background_play";
  static constexpr const char* kEffectsOnKey = "effect_play";
  static constexpr const char* kMusicVolumeKey = "background_volume";
  static constexpr const char* kEffectsVolumeKey = "effect_volume";
  static constexpr float kDefaultVolume = 0.6f;

  AudioManager(platform::SettingsStore& settings, platform::SoundPlayer& sound)
      : settings_(settings), sound_(sound) {}

  // Reads the four values from the store, or writes the defaults on a first start; applies both volumes.
  void initSettings();
  // Starts `path`; stops it again at once while music is switched off.
  void playMusic(const std::string& path, bool loop = true);
  void stopMusic();
  // Plays `path` unless effects are switched off.
  void playEffect(const std::string& path);
  // Plays `path` whatever the effect switch says (the dialog buttons do so).
  void playEffectAlways(const std::string& path);
  // The engine's music / effect volume: `volume`, or the field in force when negative.
  void setMusicVolume(float volume = -1);
  void setEffectsVolume(float volume = -1);

  bool background_play = true;
  bool effect_play = true;
  float background_volume = 0.6f;
  float effect_volume = 0.6f;

  // Writes the four fields to the store under their keys.
  void saveSettings();

 private:
  platform::SettingsStore& settings_;
  platform::SoundPlayer& sound_;
};

class ClientContext;
// The context's music and effects.
AudioManager& audioOf(ClientContext& ctx);
}  // namespace client
