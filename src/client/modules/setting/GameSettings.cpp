/*
 * Connects the sound dialog's sliders and switches to the audio manager, whose fields hold the
 * values in force. onEnter() copies those fields into the widgets. Dragging a slider changes only
 * the audible volume, and the fields stay untouched until confirm() writes them. That is what lets
 * cancel() return to the earlier volume.
 */
#include "client/modules/setting/GameSettings.h"

#include <cmath>

namespace client {

GameSettings::GameSettings(engine::LayoutCache& layouts, const UITools& tools, AudioManager& audio,
                           engine::Node& uiUpLayer)
    : parts_(layouts, kChildren), audio_(audio) {
  root_ = parts_.load(kLayout);
  UITools::alignCenter(*root_);
  root_->setVisible(false);
  uiUpLayer.addChild(root_);
  musicSlider_ = parts_.child<engine::Slider>(*root_, kMusicSlider);
  effectSlider_ = parts_.child<engine::Slider>(*root_, kEffectSlider);
  musicBox_ = parts_.child<engine::CheckBox>(*root_, kMusicBox);
  effectBox_ = parts_.child<engine::CheckBox>(*root_, kEffectBox);
  // Sliders run from 0 to 100 and volumes from 0 to 1, so 35 percent plays at 0.35.
  musicSlider_->addEventListener(
      [this](engine::Slider&, int percent) { audio_.setMusicVolume(static_cast<float>(percent) / 100); });
  effectSlider_->addEventListener(
      [this](engine::Slider&, int percent) { audio_.setEffectsVolume(static_cast<float>(percent) / 100); });
  tools.initButtonEvent(*parts_.child<engine::Button>(*root_, kConfirm),
                        [this](engine::Widget&, engine::TouchEventType) { confirm(); });
  tools.initButtonEvent(*parts_.child<engine::Button>(*root_, kCancel),
                        [this](engine::Widget&, engine::TouchEventType) { cancel(); });
  tools.initButtonEvent(*parts_.child<engine::Button>(*root_, kClose),
                        [this](engine::Widget&, engine::TouchEventType) { close(); });
}

// The layer holds the dialog's node too, and the node's listeners capture this, so it has to leave
// the layer with the object.
GameSettings::~GameSettings() { root_->removeFromParent(); }

void GameSettings::onEnter() {
  root_->setVisible(true);
  UITools::showAnimate(*root_);
  // Rounds instead of truncating, so that a product like 56.99999 shows as 57 and not 56.
  musicSlider_->setPercent(static_cast<int>(std::lround(audio_.background_volume * 100)));
  effectSlider_->setPercent(static_cast<int>(std::lround(audio_.effect_volume * 100)));
  musicBox_->setSelected(audio_.background_play);
  effectBox_->setSelected(audio_.effect_play);
}

// The fields are written first, since the volume calls without an argument and saveSettings() work
// from them. The switches take effect only here, as their boxes have no listener.
void GameSettings::confirm() {
  audio_.background_play = musicBox_->isSelected();
  audio_.effect_play = effectBox_->isSelected();
  audio_.background_volume = static_cast<float>(musicSlider_->percent()) / 100;
  audio_.effect_volume = static_cast<float>(effectSlider_->percent()) / 100;
  audio_.setMusicVolume();
  audio_.setEffectsVolume();
  if (audio_.background_play) {
    audio_.playMusic(AudioManager::kBackgroundMusic, true);
  } else {
    audio_.stopMusic();
  }
  audio_.saveSettings();
  root_->setVisible(false);
}

void GameSettings::cancel() {
  audio_.setMusicVolume();
  audio_.setEffectsVolume();
  root_->setVisible(false);
}

void GameSettings::close() { root_->setVisible(false); }

}  // namespace client
