#pragma once
// What the sound unit needs from the platform's sound player. A small adapter
// binds it to the platform's service; tests give a recording fake.

#include <string>

namespace client {

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Starts `path` as the music (replacing any), looping when `loop`.
  virtual void playMusic(const std::string& path, bool loop) = 0;
  // Stops the music; no effect when none plays.
  virtual void stopMusic() = 0;
  // Plays the effect `path` once.
  virtual void playEffect(const std::string& path) = 0;
  // Volumes 0 to 1.
  virtual void setMusicVolume(float volume) = 0;
  virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace client
