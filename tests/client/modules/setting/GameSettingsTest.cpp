/*
 * Checks that the first start stores default settings, and that the dialog lets a volume change be
 * heard at once but stores it on confirm, while cancel brings the old volume back.
 */
#include "client/common/WidgetFixture.h"
#include "client/modules/setting/GameSettings.h"

namespace client {
namespace {

class GameSettingsTest : public testing::WidgetFixture {
 protected:
  GameSettings dialog{layouts, tools, audio, *scene};
};

TEST_F(GameSettingsTest, FirstStartWritesTheDefaults) {
  audio.initSettings();
  EXPECT_EQ(settings.getInt("audio_settings"), 1);
  EXPECT_TRUE(settings.getBool("background_play"));
  EXPECT_FLOAT_EQ(static_cast<float>(settings.getFloat("effect_volume")), 0.6f);
  EXPECT_DOUBLE_EQ(sound.musicVolume(), 0.6f);
}

TEST_F(GameSettingsTest, SliderPreviewsCancelRestoresConfirmStores) {
  audio.initSettings();
  dialog.onEnter();
  EXPECT_EQ(dialog.musicSlider().percent(), 60);
  engine::Slider& slider = dialog.musicSlider();
  // The touch lands at a fifth of the slider's width and half its height, hence a volume near 0.2.
  engine::Vec2 left =
      slider.convertToWorldSpace({slider.contentSize().width * 0.2f, slider.contentSize().height / 2});
  director.touchBegan(left);
  advance(0.02);
  director.touchEnded(left);
  advance(0.02);
  EXPECT_NEAR(sound.musicVolume(), 0.2f, 0.02f);
  EXPECT_FLOAT_EQ(static_cast<float>(settings.getFloat("background_volume")), 0.6f);
  dialog.cancel();
  EXPECT_DOUBLE_EQ(sound.musicVolume(), 0.6f);

  dialog.onEnter();
  dialog.musicSlider().setPercent(30);
  dialog.musicBox().setSelected(false);
  sound.playMusic(AudioManager::kBackgroundMusic, true);
  dialog.confirm();
  EXPECT_FALSE(sound.musicPlaying());
  // The fallback is true, so a missing key fails here; the value must really have been stored as
  // false. That stored choice also keeps the later playMusic silent.
  EXPECT_FALSE(settings.getBool("background_play", true));
  EXPECT_FLOAT_EQ(static_cast<float>(settings.getFloat("background_volume")), 0.3f);
  EXPECT_FALSE(dialog.isOpen());
  audio.playMusic(AudioManager::kBackgroundMusic);
  EXPECT_FALSE(sound.musicPlaying());
}

}  // namespace
}  // namespace client
