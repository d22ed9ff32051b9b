#pragma once
// Background music (one piece at a time, looping or not) and sound effects,
// each kind with its own volume from 0 to 1. Files are named by path.

#include <string>

namespace platform {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;

  // Starts `path` as the music, replacing what played; a file that cannot be played is silence.
  virtual void playMusic(const std::string& path, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  // Volumes outside 0..1 are brought to the nearest end.
  virtual void setMusicVolume(double volume) = 0;
  virtual double musicVolume() const = 0;

  // Plays `path` once over whatever plays; returns an id for stopEffect (0 when nothing plays).
  virtual int playEffect(const std::string& path) = 0;
  virtual void stopEffect(int id) = 0;
  virtual void stopAllEffects() = 0;
  virtual void setEffectsVolume(double volume) = 0;
  virtual double effectsVolume() const = 0;
};

}  // namespace platform
