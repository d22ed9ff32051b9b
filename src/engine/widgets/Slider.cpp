/*
 * Turns a touch's x into a whole percent and draws the bar, fill and ball from it. A touch passes
 * through the base widget first, then slideTo stores the value through setPercent and tells the
 * change listener if it differs. draw reads that same percent.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/NineSliceSprite.h"

namespace engine {

std::shared_ptr<Slider> Slider::create(Resources& resources, const std::string& bar,
                                       const std::string& progress, const std::string& ball) {
  std::shared_ptr<Slider> slider(new Slider(resources));
  slider->setAnchorPoint({0.5f, 0.5f});
  slider->setTouchEnabled(true);
  slider->bar_ = bar;
  slider->progress_ = progress;
  slider->ball_ = ball;
  if (auto size = bar.empty() ? std::nullopt : resources.imageSize(bar))
    slider->setContentSize(Size{static_cast<float>(size->width), static_cast<float>(size->height)});
  return slider;
}

void Slider::setPercent(int percent) {
  percent = std::clamp(percent, 0, 100);
  if (percent == percent_) return;
  percent_ = percent;
  markChanged();
}

void Slider::slideTo(Vec2 world) {
  float width = contentSize().width;
  // A zero width would make the division below meaningless.
  if (width <= 0) return;
  float x = convertToNodeSpace(world).x;
  int before = percent_;
  // At width 200, x 50 gives 25, and x 260 gives 130, which setPercent clamps to 100.
  setPercent(static_cast<int>(std::lround(x / width * 100)));
  if (percent_ == before || !changeListener_) return;
  // The listener may replace itself or drop the last outside reference, so both slider and
  // function are held during the call.
  auto keep = shared_from_this();
  ChangeListener listener = changeListener_;
  listener(*this, percent_);
}

bool Slider::onTouchBegan(const Touch& touch) {
  // The base notifies its touch listener of Began before the percent moves, so that listener still
  // reads the old value.
  if (!Widget::onTouchBegan(touch)) return false;
  slideTo(touch.location);
  return true;
}

void Slider::onTouchMoved(const Touch& touch) {
  Widget::onTouchMoved(touch);
  slideTo(touch.location);
}

void Slider::draw(DrawContext& context) const {
  Size size = contentSize();
  drawImage(context, bar_, resources_.imageSize(bar_).has_value(), RectF{0, 0, size.width, size.height}, {},
            artLookOf(*this, ArtRole::BarTrack));
  float filled = size.width * static_cast<float>(percent_) / 100;
  drawImage(context, progress_, resources_.imageSize(progress_).has_value(), RectF{0, 0, filled, size.height},
            {}, artLookOf(*this, ArtRole::BarFill));
  if (ball_.empty()) return;
  auto ballSize = resources_.imageSize(ball_);
  float bw = ballSize ? static_cast<float>(ballSize->width) : size.height;
  float bh = ballSize ? static_cast<float>(ballSize->height) : size.height;
  // Centred on the fill's end: with filled at 50, a ball 20 wide starts at 40.
  drawImage(context, ball_, ballSize.has_value(), RectF{filled - bw / 2, (size.height - bh) / 2, bw, bh}, {},
            artLookOf(*this, ArtRole::Knob));
}

}  // namespace engine
