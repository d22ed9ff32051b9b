/*
 * Draws a progress bar by narrowing the target rectangle and the image's source rectangle by the
 * same share. loadTexture() records the image's size and whether it was found; draw() uses these
 * to choose between a cropped image and two placeholders, a full track with the fill over it.
 */
#include "engine/widgets/LoadingBar.h"

#include <algorithm>

#include "engine/widgets/NineSliceSprite.h"

namespace engine {

std::shared_ptr<LoadingBar> LoadingBar::create(Resources& resources, const std::string& image,
                                               float percent) {
  std::shared_ptr<LoadingBar> bar(new LoadingBar(resources));
  bar->setAnchorPoint({0.5f, 0.5f});
  bar->loadTexture(image);
  bar->setPercent(percent);
  return bar;
}

void LoadingBar::loadTexture(const std::string& image) {
  image_ = image;
  auto size = image.empty() ? std::nullopt : resources_.imageSize(image);
  found_ = size.has_value();
  // Falls back to the default when nothing is found, so the size of an earlier image does not
  // linger.
  imageSize_ = size.value_or(ImageSize{});
  if (size) setContentSize(Size{static_cast<float>(size->width), static_cast<float>(size->height)});
  markChanged();
}

void LoadingBar::setPercent(float percent) {
  percent = std::clamp(percent, 0.0f, 100.0f);
  if (percent == percent_) return;
  percent_ = percent;
  markChanged();
}

void LoadingBar::setDirection(BarDirection direction) {
  direction_ = direction;
  markChanged();
}

void LoadingBar::draw(DrawContext& context) const {
  if (image_.empty()) return;
  Size size = contentSize();
  if (!found_) {  // the track the real art would show around the fill
    DrawCommand& track = context.add(DrawKind::Placeholder, RectF{0, 0, size.width, size.height});
    context.list.setImage(track, image_);
    context.list.setArt(track, artLookOf(*this, ArtRole::BarTrack));
    // A look set on the node applies to both parts, so the roles are put right here and at the
    // fill to keep the two apart.
    if (track.art.role == ArtRole::BarFill) track.art.role = ArtRole::BarTrack;
  }
  // Comes after the track, so a placeholder bar at zero still shows its track.
  if (percent_ <= 0) return;
  float share = percent_ / 100;
  float width = size.width * share;
  float x = direction_ == BarDirection::Left ? 0 : size.width - width;
  RectF local{x, 0, width, size.height};
  if (!found_) {
    DrawCommand& fill = context.add(DrawKind::Placeholder, local);
    context.list.setImage(fill, image_);
    context.list.setArt(fill, artLookOf(*this, ArtRole::BarFill));
    if (fill.art.role == ArtRole::BarTrack) fill.art.role = ArtRole::BarFill;
    return;
  }
  DrawCommand& command = context.add(DrawKind::Image, local);
  context.list.setImage(command, image_);
  // Crops instead of squeezing: at 25 percent a bar 200 wide fills 50, and an image 400 wide
  // supplies 100, starting at 300 when the bar grows from the right.
  float sourceWidth = static_cast<float>(imageSize_.width) * share;
  float sourceX = direction_ == BarDirection::Left ? 0 : static_cast<float>(imageSize_.width) - sourceWidth;
  context.list.details(command).source =
      RectF{sourceX, 0, sourceWidth, static_cast<float>(imageSize_.height)};
}

}  // namespace engine
