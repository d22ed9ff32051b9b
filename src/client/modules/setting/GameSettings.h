#pragma once
// The sound settings dialog: two switches and two volume sliders. Sliders preview
// the volume at once; confirm keeps and stores the values, cancel undoes a preview,
// close only hides.

#include <memory>

#include "client/base/ScreenParts.h"
#include "client/common/AudioManager.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Slider.h"

namespace client {

class GameSettings {
 public:
  static constexpr const char* kLayout = "figure/gameSettings.layout";
  static constexpr ChildRef kConfirm{60}, kCancel{59}, kClose{56};
  static constexpr ChildRef kMusicSlider{65}, kEffectSlider{66}, kMusicBox{67}, kEffectBox{68};
  static constexpr ChildRef kViewChildren[] = {kConfirm,      kCancel,   kClose,    kMusicSlider,
                                               kEffectSlider, kMusicBox, kEffectBox};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GameSettings", kLayouts};

  // Loads the dialog onto `uiUpLayer`, centred and hidden.
  GameSettings(engine::LayoutCache& layouts, const UITools& tools, AudioManager& audio,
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
  ScreenParts parts_;
  AudioManager& audio_;
  engine::NodePtr root_;
  std::shared_ptr<engine::Slider> musicSlider_, effectSlider_;
  std::shared_ptr<engine::CheckBox> musicBox_, effectBox_;
};

}  // namespace client
