/*
 * Carries the clip above a node down a tree walk, in design space, so subtrees outside it are left
 * out. A walk tests a node against its parent's clip with skips, derives the clip for its children
 * with under, then calls children on that result. Each level holds its own copy, so siblings do
 * not affect each other.
 */
#include "engine/scene/ClipWalk.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

namespace {

bool overlaps(const RectF& a, const RectF& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

RectF intersection(const RectF& a, const RectF& b) {
  const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that lie apart give zero size, not a negative one: spans 0 to 10 and 20 to 30 give
  // left 20, width 0.
  return RectF{left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

// `design` mapped back through `transform` when it neither turns nor leans (the
// index's rectangles are upright); none otherwise.
std::optional<RectF> toNodeSpace(const Affine& transform, const RectF& design) {
  // None makes the caller visit every child; a zero scale ends here too, as it would be divided
  // by.
  if (transform.b != 0 || transform.c != 0 || transform.a == 0 || transform.d == 0) return std::nullopt;
  const float x0 = (design.x - transform.tx) / transform.a;
  const float x1 = (design.x + design.width - transform.tx) / transform.a;
  const float y0 = (design.y - transform.ty) / transform.d;
  const float y1 = (design.y + design.height - transform.ty) / transform.d;
  // A negative scale swaps the ends: with a = -2 and tx = 100, design 0 to 50 maps to 50 and 25,
  // giving x 25, width 25.
  return RectF{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

}  // namespace

bool ClipWalk::skips(const Node& node, const Affine& transform) const {
  if (!culling) return false;
  const std::optional<RectF> box = node.clipBox();
  return box && !overlaps(applyToRect(transform, *box), cull);
}

ClipWalk ClipWalk::under(const Node& node, const Affine& transform) const {
  if (!node.clippingEnabled()) return *this;
  const Size size = node.contentSize();
  const RectF clipped = applyToRect(transform, RectF{0, 0, size.width, size.height});
  return ClipWalk{true, culling ? intersection(cull, clipped) : clipped};
}

void ClipWalk::children(const Node& node, const Affine& transform, std::vector<Node*>& out) const {
  if (culling && node.indexesChildren()) {
    if (const std::optional<RectF> local = toNodeSpace(transform, cull)) {
      node.childrenMeeting(*local, out);
      return;
    }
  }
  for (const NodePtr& child : node.children()) out.push_back(child.get());
}

}  // namespace engine
