
/*
 * Puts "new" badges on nodes and takes them off again by key. Animated and plain badges live in
 * separate maps, so a key can hold one of each, and removal clears both. The node owns the badge
 * as a child while the map keeps a second reference, which is how another screen can remove it
 * without knowing the node.
 */
#include "client/modules/bag/NewSigns.h"

#include "client/ContextPlatform.h"
#include "client/utils/UITools.h"
#include "engine/scene/Director.h"

namespace client {

std::shared_ptr<engine::Sprite> NewSigns::makeBadge(const std::string& image, float scale) const {
  auto sprite = engine::Sprite::create(directorOf(ctx()).resources(), image);
  engine::Size size = sprite->contentSize();
  // A picture without a size would leave the anchor and the animation nothing to be placed by, so
  // the badge gets a 36 by 36 box.
  if (size.width <= 0 || size.height <= 0) sprite->setContentSize({kPlaceholderSize, kPlaceholderSize});
  sprite->setScale(scale);
  sprite->setName("newSign");
  return sprite;
}

void NewSigns::addNewSign(engine::Node& node, const std::string& key, const Options& options) {
  engine::Size size = node.contentSize();
  if (options.mode == 0) {
    // A key already shown stays on its first node; to move it, remove the key first.
    if (animated_.count(key) != 0) return;
    auto badge = makeBadge(options.image, options.scale);
    auto animation = uiToolsOf(ctx()).createAnimate("new", "new_", 1, 10, {}, 0.05, true);
    // Measured before the badge may be stretched over the node, so the animation keeps its place
    // at 18, 18 of a placeholder.
    engine::Size badgeSize = badge->contentSize();
    animation->setPosition(badgeSize.width / 2, badgeSize.height / 2);
    badge->addChild(animation);
    if (options.centred) {
      badge->setAnchorPoint({0.5f, 0.5f});
      badge->setPosition(size.width / 2, size.height / 2);
      // Without its picture (a glow around the node) the badge covers the node, so that the mark drawn in
      // its stead stands in the node's corner instead of over its middle.
      if (badgeSize.width == kPlaceholderSize && size.width > 0 && size.height > 0)
        badge->setContentSize(size);
    } else {
      badge->setAnchorPoint({1, 1});
      badge->setPosition(size.width, size.height);
    }
    node.addChild(badge, 10);
    animated_[key] = Animated{badge, animation};
  } else if (options.mode == 1) {
    if (plain_.count(key) != 0) return;
    auto badge = makeBadge(options.image, options.scale);
    badge->setAnchorPoint({0.5f, 0.5f});
    if (options.centred) {
      badge->setPosition(0, 0);
    } else {
      // The badge's centre sits 8 inside the top-right corner: on a 100 by 60 node at 92, 52.
      badge->setPosition(size.width - 8, size.height - 8);
    }
    node.addChild(badge, 10);
    plain_[key] = badge;
  }
}

void NewSigns::removeNewSign(const std::string& key) {
  if (auto found = animated_.find(key); found != animated_.end()) {
    // The copy keeps both sprites alive after the entry is erased, until they are detached below.
    Animated badge = found->second;
    animated_.erase(found);
    badge.animation->stopAllActions();
    // A sprite that has already been detached has no parent, and only its entry needs dropping.
    if (badge.animation->parent() != nullptr) badge.animation->removeFromParent();
    if (badge.badge->parent() != nullptr) badge.badge->removeFromParent();
  }
  if (auto found = plain_.find(key); found != plain_.end()) {
    auto badge = found->second;
    plain_.erase(found);
    if (badge->parent() != nullptr) badge->removeFromParent();
  }
}

engine::Sprite* NewSigns::badge(const std::string& key) const {
  // Looks at animated badges alone; a key with just a plain badge gives nullptr here.
  auto found = animated_.find(key);
  return found == animated_.end() ? nullptr : found->second.badge.get();
}

}  // namespace client
