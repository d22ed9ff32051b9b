#pragma once
// A horizontal slider 0..100: a bar, its filled part and a ball; touching or
// dragging sets the percent from the touch's x and tells the listener when it changes.

#include <functional>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/widgets/Widget.h"

namespace engine {

class Slider : public Widget {
 public:
  using ChangeListener = std::function<void(Slider& slider, int percent)>;
  static std::shared_ptr<Slider> create(Resources& resources, const std::string& bar = "",
                                        const std::string& progress = "", const std::string& ball = "");
  int percent() const { return percent_; }
  // Clamped to 0..100; tells no listener.
  void setPercent(int percent);
  void addEventListener(ChangeListener listener) { changeListener_ = std::move(listener); }
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void draw(DrawContext& context) const override;

 protected:
  explicit Slider(Resources& resources) : resources_(resources) {}

 private:
  void slideTo(Vec2 world);
  Resources& resources_;
  std::string bar_, progress_, ball_;
  int percent_ = 0;
  ChangeListener changeListener_;
};

}  // namespace engine
