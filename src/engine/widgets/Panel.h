#pragma once
// A panel (layout container): optional solid background colour with its own
// opacity, optional background image, clipping, and touch (off by default).

#include <optional>
#include <string>

#include "engine/widgets/Widget.h"

namespace engine {

class Panel : public Widget {
 public:
  static std::shared_ptr<Panel> create();
  // A solid background; nothing is filled until one is set.
  void setBackgroundColor(Color3 color);
  void setBackgroundColorOpacity(uint8_t opacity);
  void clearBackgroundColor();
  std::optional<Color3> backgroundColor() const { return background_; }
  uint8_t backgroundColorOpacity() const { return backgroundOpacity_; }
  // A background image stretched over the panel (a resource path; empty = none).
  void setBackgroundImage(const std::string& path, bool found = true);
  const std::string& backgroundImage() const { return backgroundImage_; }

  void draw(DrawContext& context) const override;

 protected:
  Panel() = default;

 private:
  std::optional<Color3> background_;
  uint8_t backgroundOpacity_ = 255;
  std::string backgroundImage_;
  bool backgroundFound_ = true;
};

}  // namespace engine
