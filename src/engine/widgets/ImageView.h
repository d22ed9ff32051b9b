#pragma once
// An image widget: a picture that can be made touchable, plain or nine-slice.

#include <string>

#include "engine/resources/Resources.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Widget.h"

namespace engine {

class ImageView : public Widget {
 public:
  static std::shared_ptr<ImageView> create(Resources& resources, const std::string& imagePath = "");
  // Shows `path`; without nine-slice the widget takes the image's size.
  void loadTexture(const std::string& path);
  const std::string& texture() const { return image_; }
  void setScale9Enabled(bool enabled);
  bool isScale9Enabled() const { return scale9_; }
  void setCapInsets(CapInsets insets);
  void draw(DrawContext& context) const override;

 protected:
  explicit ImageView(Resources& resources) : resources_(resources) {}

 private:
  Resources& resources_;
  std::string image_;
  bool found_ = false;
  bool scale9_ = false;
  CapInsets insets_;
};

}  // namespace engine
