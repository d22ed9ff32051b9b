#include "client/modules/setting/GameSettings.h"

#include <cmath>

#include "client/utils/NodeSearch.h"
#include "engine/layout/LayoutLoader.h"
#include "support/Console.h"

namespace client {

namespace {

template <class T>
std::shared_ptr<T> standIn(const engine::WidgetContext& context);

template <>
std::shared_ptr<engine::Slider> standIn(const engine::WidgetContext& context) {
  return engine::Slider::create(context.resources);
}
template <>
std::shared_ptr<engine::CheckBox> standIn(const engine::WidgetContext& context) {
  return engine::CheckBox::create(context.resources);
}
template <>
std::shared_ptr<engine::Button> standIn(const engine::WidgetContext& context) {
  return engine::Button::create(context.resources, context.metrics);
}

}  // namespace

template <class T>
std::shared_ptr<T> GameSettings::child(int tag, const engine::WidgetContext& context) {
  if (auto found = findDescendantAs<T>(*root_, tag)) return found;
  console::print("GameSettings: missing child #" + std::to_string(tag) + " in " + kLayout);
  auto made = standIn<T>(context);
  made->setVisible(false);
  root_->addChild(made, 0, tag);
  return made;
}

GameSettings::GameSettings(engine::WidgetContext context, const UITools& tools, AudioManager& audio,
                           engine::Node& uiUpLayer)
    : audio_(audio) {
  engine::LayoutResult loaded = engine::LayoutLoader(context).load(kLayout);
  if (!loaded) console::print("GameSettings: " + loaded.error);
  root_ = loaded ? loaded.root : engine::Node::create();
  UITools::alignCenter(*root_);
  root_->setVisible(false);
  uiUpLayer.addChild(root_);
  musicSlider_ = child<engine::Slider>(kMusicSliderTag, context);
  effectSlider_ = child<engine::Slider>(kEffectSliderTag, context);
  musicBox_ = child<engine::CheckBox>(kMusicBoxTag, context);
  effectBox_ = child<engine::CheckBox>(kEffectBoxTag, context);
  musicSlider_->addEventListener(
      [this](engine::Slider&, int percent) { audio_.setMusicVolume(static_cast<float>(percent) / 100); });
  effectSlider_->addEventListener(
      [this](engine::Slider&, int percent) { audio_.setEffectsVolume(static_cast<float>(percent) / 100); });
  tools.initButtonEvent(*child<engine::Button>(kConfirmTag, context),
                        [this](engine::Widget&, engine::TouchEventType) { confirm(); });
  tools.initButtonEvent(*child<engine::Button>(kCancelTag, context),
                        [this](engine::Widget&, engine::TouchEventType) { cancel(); });
  tools.initButtonEvent(*child<engine::Button>(kCloseTag, context),
                        [this](engine::Widget&, engine::TouchEventType) { close(); });
}

GameSettings::~GameSettings() { root_->removeFromParent(); }

void GameSettings::onEnter() {
  root_->setVisible(true);
  UITools::showAnimate(*root_);
  musicSlider_->setPercent(static_cast<int>(std::lround(audio_.background_volume * 100)));
  effectSlider_->setPercent(static_cast<int>(std::lround(audio_.effect_volume * 100)));
  musicBox_->setSelected(audio_.background_play);
  effectBox_->setSelected(audio_.effect_play);
}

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
