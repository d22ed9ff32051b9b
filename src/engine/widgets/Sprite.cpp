/*
 * Keeps either an image path or a sheet frame as the picture and turns it into one draw command.
 * Setting one kind clears the other, takes the picture's size if it was found and marks the node
 * changed. draw then adds an image, a placeholder for missing art, or nothing.
 */
#include "engine/widgets/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::create(Resources& resources) {
  return std::shared_ptr<Sprite>(new Sprite(resources));
}

std::shared_ptr<Sprite> Sprite::create(Resources& resources, const std::string& imagePath) {
  auto sprite = create(resources);
  sprite->setAnchorPoint({0.5f, 0.5f});
  sprite->setTexture(imagePath);
  return sprite;
}

void Sprite::setTexture(const std::string& path) {
  image_ = path;
  // draw prefers a frame to an image, so an old frame left here would hide the new texture.
  frame_.reset();
  frameImage_.clear();
  std::optional<ImageSize> size = path.empty() ? std::nullopt : resources_.imageSize(path);
  imageFound_ = size.has_value();
  if (size) setContentSize(Size{static_cast<float>(size->width), static_cast<float>(size->height)});
  markChanged();
}

void Sprite::setSpriteFrame(const SpriteFrame& frame) {
  image_.clear();
  frame_ = frame;
  frameImage_ = frame.sheet + "#" + frame.name;
  if (frame.found) setContentSize(Size{frame.rect.width, frame.rect.height});
  markChanged();
}

void Sprite::setSpriteFrame(const std::string& plist, const std::string& frameName) {
  // Starts as not found with an empty rect; the first entry of that name fills it in, and without
  // one the sprite keeps its size.
  SpriteFrame frame{plist, frameName, {}, false};
  for (const SheetFrame& f : resources_.sheetFrames(plist)) {
    if (f.name != frameName) continue;
    frame.rect = RectF{static_cast<float>(f.x), static_cast<float>(f.y), static_cast<float>(f.width),
                       static_cast<float>(f.height)};
    frame.found = true;
    break;
  }
  setSpriteFrame(frame);
}

void Sprite::setFlippedX(bool flip) {
  flipX_ = flip;
  markChanged();
}

void Sprite::setFlippedY(bool flip) {
  flipY_ = flip;
  markChanged();
}

void Sprite::draw(DrawContext& context) const {
  RectF local{0, 0, contentSize().width, contentSize().height};
  bool found = frame_ ? frame_->found : imageFound_;
  if (!hasPicture()) return;
  DrawCommand& command = context.add(found ? DrawKind::Image : DrawKind::Placeholder, local);
  context.list.setImage(command, frame_ ? frameImage_ : image_);
  context.list.setArt(command, artLook());  // a role left to guess stays so
  if (!found) return;
  // A frame is only part of its sheet, so the command must say which pixels to take.
  if (frame_) context.list.details(command).source = frame_->rect;
  command.flipX = flipX_;
  command.flipY = flipY_;
}

}  // namespace engine
