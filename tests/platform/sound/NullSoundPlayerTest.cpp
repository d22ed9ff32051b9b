/*
 * Drives NullSoundPlayer through a music and effects session and checks the state and history it
 * records in place of sound.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sound/NullSoundPlayer.h"

namespace platform {
namespace {

TEST(NullSoundPlayerTest, RemembersMusicEffectsAndVolumes) {
  NullSoundPlayer sound;
  sound.setMusicVolume(0.6);
  sound.playMusic("sounds/background.mp3", true);
  EXPECT_TRUE(sound.musicPlaying());
  EXPECT_TRUE(sound.musicLoops());
  sound.pauseMusic();
  EXPECT_TRUE(sound.musicPaused());
  EXPECT_FALSE(sound.musicPlaying());
  sound.resumeMusic();
  sound.stopMusic();
  EXPECT_EQ(sound.music(), "");
  // The history outlives stopMusic, which clears only the current track.
  EXPECT_EQ(sound.musicStarted(), std::vector<std::string>{"sounds/background.mp3"});

  // Volumes are held to 0 to 1: 1.7 becomes 1.0, and NaN, which compares false with both bounds,
  // must end as 0.
  sound.setEffectsVolume(1.7);
  EXPECT_DOUBLE_EQ(sound.effectsVolume(), 1.0);
  sound.setEffectsVolume(std::nan(""));
  EXPECT_DOUBLE_EQ(sound.effectsVolume(), 0.0);
  sound.setEffectsVolume(0.3);
  int id = sound.playEffect("sounds/buttoneffect.wav");
  sound.stopEffect(id);
  ASSERT_EQ(sound.effects().size(), 1u);
  // The effect keeps the volume in force when it was played.
  EXPECT_DOUBLE_EQ(sound.effects()[0].volume, 0.3);
  EXPECT_EQ(sound.stoppedEffects(), std::vector<int>{id});
  EXPECT_DOUBLE_EQ(sound.musicVolume(), 0.6);
}

}  // namespace
}  // namespace platform
