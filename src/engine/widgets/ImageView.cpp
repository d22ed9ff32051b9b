/*
 * Shows one picture at the widget's content size, with the lookup done in loadTexture() and its
 * result reused by draw().
 */
#include "engine/widgets/ImageView.h"

namespace engine {

std::shared_ptr<ImageView> ImageView::create(Resources& resources, const std::string& imagePath) {
  std::shared_ptr<ImageView> view(new ImageView(resources));
  view->setAnchorPoint({0.5f, 0.5f});
  view->loadTexture(imagePath);
  return view;
}

void ImageView::loadTexture(const std::string& path) {
  image_ = path;
  std::optional<ImageSize> size = path.empty() ? std::nullopt : resources_.imageSize(path);
  found_ = size.has_value();
  // Nine-slice has to be enabled before loading to keep a given size; a path that is not found
  // also leaves the size alone.
  if (size && !scale9_)
    setContentSize(Size{static_cast<float>(size->width), static_cast<float>(size->height)});
  markChanged();
}

void ImageView::setScale9Enabled(bool enabled) {
  scale9_ = enabled;
  markChanged();
}

void ImageView::setCapInsets(CapInsets insets) {
  insets_ = insets;
  markChanged();
}

void ImageView::draw(DrawContext& context) const {
  drawImage(context, image_, found_, RectF{0, 0, contentSize().width, contentSize().height},
            scale9_ ? insets_ : CapInsets{}, artLookOf(*this, ArtRole::Guess));
}

}  // namespace engine
