#pragma once
// The sound settings dialog: two switches and two volume sliders. Sliders preview
// the volume at once; confirm keeps and stores the values, cancel undoes a preview,
// close only hides.

#include <memory>

#include "client/common/AudioManager.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Slider.h"

namespace client {

class GameSettings {
 public:
  static constexpr const char* kLayout = "figure/gameSettings.layout";
  static constexpr int kConfirmTag = 60, kCancelTag = 59, kCloseTag = 56;
  static constexpr int kMusicSliderTag = 65, kEffectSliderTag = 66, kMusicBoxTag = 67, kEffectBoxTag = 68;

  // Loads the dialog onto `uiUpLayer`, centred and hidden.
  GameSettings(engine::WidgetContext context, const UITools& tools, AudioManager& audio,
               engine::Node& uiUpLayer);
  ~GameSettings();

  // Shows the dialog filled from the values in force.
  void onEnter();
  void confirm();
  void cancel();
  void close();

  bool isOpen() const { return root_->isVisible(); }
  engine::Node& root() const { return *root_; }
  engine::Slider& musicSlider() const { return *musicSlider_; }
  engine::Slider& effectSlider() const { return *effectSlider_; }
  engine::CheckBox& musicBox() const { return *musicBox_; }
  engine::CheckBox& effectBox() const { return *effectBox_; }

 private:
  template <class T>
  std::shared_ptr<T> child(int tag, const engine::WidgetContext& context);
  AudioManager& audio_;
  engine::NodePtr root_;
  std::shared_ptr<engine::Slider> musicSlider_, effectSlider_;
  std::shared_ptr<engine::CheckBox> musicBox_, effectBox_;
};

}  // namespace client
