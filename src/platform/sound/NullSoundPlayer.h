#pragma once
// The silent player of headless runs and tests: it remembers what would be heard.

#include <vector>

#include "platform/sound/SoundPlayer.h"

namespace platform {

class NullSoundPlayer final : public SoundPlayer {
 public:
  struct Effect {
    int id;
    std::string path;
    double volume;  // the effects volume when it started
  };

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

  // The music playing now (empty when stopped), and its state.
  const std::string& music() const { return music_; }
  bool musicLoops() const { return loop_; }
  bool musicPaused() const { return paused_; }
  bool musicPlaying() const { return !music_.empty() && !paused_; }
  // Every music start, in order.
  const std::vector<std::string>& musicStarted() const { return musicStarted_; }
  // Every effect started, in order, and the ids stopped.
  const std::vector<Effect>& effects() const { return effects_; }
  const std::vector<int>& stoppedEffects() const { return stoppedEffects_; }

 private:
  std::string music_;
  bool loop_ = false;
  bool paused_ = false;
  double musicVolume_ = 1.0;
  double effectsVolume_ = 1.0;
  int nextEffect_ = 1;
  std::vector<std::string> musicStarted_;
  std::vector<Effect> effects_;
  std::vector<int> stoppedEffects_;
};

// Brings a volume into 0..1 (not-a-number is 0).
double clampVolume(double volume);

}  // namespace platform
