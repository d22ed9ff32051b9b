#pragma once
// A progress bar: the image shown up to `percent` of its width, growing from
// the left (default) or from the right.

#include <string>

#include "engine/resources/Resources.h"
#include "engine/widgets/Widget.h"

namespace engine {

enum class BarDirection { Left, Right };

class LoadingBar : public Widget {
 public:
  static std::shared_ptr<LoadingBar> create(Resources& resources, const std::string& image = "",
                                            float percent = 0);
  void loadTexture(const std::string& image);
  float percent() const { return percent_; }
  // Clamped to 0..100.
  void setPercent(float percent);
  BarDirection direction() const { return direction_; }
  void setDirection(BarDirection direction);
  void draw(DrawContext& context) const override;

 protected:
  explicit LoadingBar(Resources& resources) : resources_(resources) {}

 private:
  Resources& resources_;
  std::string image_;
  bool found_ = false;
  ImageSize imageSize_;
  float percent_ = 0;
  BarDirection direction_ = BarDirection::Left;
};

}  // namespace engine
