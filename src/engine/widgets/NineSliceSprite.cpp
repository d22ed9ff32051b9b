/*
 * Turns an image, its art look and its cap insets into a draw command, and builds a sprite on top
 * of that. artLookOf() supplies a role when the node's own look leaves it at Guess, and
 * drawImage() adds a real image or a placeholder depending on the lookup its caller has already
 * done.
 */
#include "engine/widgets/NineSliceSprite.h"

namespace engine {

ArtLook artLookOf(const Node& node, ArtRole byKind) {
  ArtLook look = node.artLook();
  if (look.role == ArtRole::Guess) look.role = byKind;
  return look;
}

void drawImage(DrawContext& context, const std::string& image, bool found, RectF local, CapInsets insets,
               const ArtLook& look) {
  if (image.empty()) return;
  DrawCommand& command = context.add(found ? DrawKind::Image : DrawKind::Placeholder, local);
  context.list.setImage(command, image);
  context.list.setArt(command, look);
  // Caps are recorded only for a found image with at least one nonzero inset; a placeholder goes
  // without them.
  if (!found || (insets.left == 0 && insets.right == 0 && insets.top == 0 && insets.bottom == 0)) return;
  DrawDetails& caps = context.list.details(command);
  caps.capLeft = insets.left;
  caps.capRight = insets.right;
  caps.capTop = insets.top;
  caps.capBottom = insets.bottom;
}

std::shared_ptr<NineSliceSprite> NineSliceSprite::create(Resources& resources, const std::string& imagePath,
                                                         CapInsets insets) {
  std::shared_ptr<NineSliceSprite> sprite(new NineSliceSprite(resources));
  sprite->setAnchorPoint({0.5f, 0.5f});
  sprite->insets_ = insets;
  sprite->setImage(imagePath);
  return sprite;
}

void NineSliceSprite::setImage(const std::string& path) {
  image_ = path;
  std::optional<ImageSize> size = path.empty() ? std::nullopt : resources_.imageSize(path);
  found_ = size.has_value();
  // Only a sprite still at the default size takes the image's: after a 64 by 32 image, loading a
  // 100 by 100 one keeps 64 by 32.
  if (size && contentSize() == Size{})
    setContentSize(Size{static_cast<float>(size->width), static_cast<float>(size->height)});
  markChanged();
}

void NineSliceSprite::setCapInsets(CapInsets insets) {
  insets_ = insets;
  markChanged();
}

void NineSliceSprite::draw(DrawContext& context) const {
  drawImage(context, image_, found_, RectF{0, 0, contentSize().width, contentSize().height}, insets_,
            artLookOf(*this, ArtRole::Guess));
}

}  // namespace engine
