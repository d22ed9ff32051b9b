/*
 * Turns one pointer's press, moves and release into widget calls. A press gathers candidates in
 * drawing order, offers them the touch from the front backwards and remembers the takers; later
 * events go only to those, without another hit test. Takers are held weakly, so a widget destroyed
 * or no longer running during the touch is passed over.
 */
#include "engine/scene/TouchDispatcher.h"

#include <algorithm>

#include "engine/widgets/Widget.h"

namespace engine {

void TouchDispatcher::collectTouchable(Node& node, const Affine& parentTransform, const ClipWalk& clip,
                                       Vec2 point, std::vector<NodePtr>& out) {
  if (!node.isVisible()) return;
  const Affine transform = multiply(parentTransform, node.nodeToParentTransform());
  if (clip.skips(node, transform)) return;
  if (node.clippingEnabled()) {
    // Nothing under a clip can be hit outside it (Node::hitTest), nor the clipping node itself.
    const Size size = node.contentSize();
    if (!contains(RectF{0, 0, size.width, size.height}, node.convertToNodeSpace(point))) return;
  }
  const ClipWalk inner = clip.under(node, transform);
  std::vector<Node*> children;
  inner.children(node, transform, children);
  // Children with a negative z-order are drawn before their parent, the rest after it. The split
  // needs the negative ones to come first in the list.
  auto split = std::find_if(children.begin(), children.end(), [](Node* c) { return c->localZOrder() >= 0; });
  for (auto it = children.begin(); it != split; ++it) collectTouchable(**it, transform, inner, point, out);
  Widget* widget = node.asWidget();
  if (widget && widget->isTouchEnabled() && widget->isEnabled()) out.push_back(node.shared_from_this());
  for (auto it = split; it != children.end(); ++it) collectTouchable(**it, transform, inner, point, out);
}

void TouchDispatcher::began(Node& scene, Vec2 point) {
  // A press while another is down first cancels the old touch at its last location, so its takers
  // still get an ending.
  if (down_) cancelled(touch_.location);
  touch_ = Touch{point, point, point};
  down_ = true;
  takers_.clear();
  std::vector<NodePtr> order;
  collectTouchable(scene, Affine{}, ClipWalk{}, point, order);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Widget* widget = (*it)->asWidget();
    // An earlier widget's handler may have taken this one out of the running scene, so that is
    // checked at its turn.
    if (!(*it)->isRunning() || !(*it)->hitTest(point)) continue;
    if (!widget->onTouchBegan(touch_)) continue;
    takers_.push_back(*it);
    if (widget->isSwallowTouches()) break;
  }
}

void TouchDispatcher::moved(Vec2 point) {
  if (!down_) return;
  touch_.previousLocation = touch_.location;
  touch_.location = point;
  // Handlers may begin or end a touch and so change takers_; the loop walks a copy.
  std::vector<std::weak_ptr<Node>> takers = takers_;
  for (auto& weak : takers)
    if (NodePtr node = weak.lock(); node && node->isRunning()) node->asWidget()->onTouchMoved(touch_);
}

void TouchDispatcher::ended(Vec2 point) { finish(point, &Widget::onTouchEnded); }

void TouchDispatcher::cancelled(Vec2 point) { finish(point, &Widget::onTouchCancelled); }

void TouchDispatcher::finish(Vec2 point, void (Widget::*deliver)(const Touch&)) {
  if (!down_) return;
  touch_.previousLocation = touch_.location;
  touch_.location = point;
  // The touch is closed before anyone is told: a handler that calls ended() or cancelled() returns
  // at once instead of delivering twice.
  down_ = false;
  std::vector<std::weak_ptr<Node>> takers = std::move(takers_);
  takers_.clear();
  for (auto& weak : takers)
    if (NodePtr node = weak.lock(); node && node->isRunning()) (node->asWidget()->*deliver)(touch_);
}

}  // namespace engine
