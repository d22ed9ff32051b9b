#include "engine/scene/TouchDispatcher.h"

#include <algorithm>

#include "engine/widgets/Widget.h"

namespace engine {

void TouchDispatcher::collectTouchable(Node& node, std::vector<NodePtr>& out) {
  if (!node.isVisible()) return;
  std::vector<NodePtr> children = node.children();
  auto split =
      std::find_if(children.begin(), children.end(), [](const NodePtr& c) { return c->localZOrder() >= 0; });
  for (auto it = children.begin(); it != split; ++it) collectTouchable(**it, out);
  Widget* widget = node.asWidget();
  if (widget && widget->isTouchEnabled() && widget->isEnabled()) out.push_back(node.shared_from_this());
  for (auto it = split; it != children.end(); ++it) collectTouchable(**it, out);
}

void TouchDispatcher::began(Node& scene, Vec2 point) {
  if (down_) cancelled(touch_.location);
  touch_ = Touch{point, point, point};
  down_ = true;
  takers_.clear();
  std::vector<NodePtr> order;
  collectTouchable(scene, order);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Widget* widget = (*it)->asWidget();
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
  down_ = false;
  std::vector<std::weak_ptr<Node>> takers = std::move(takers_);
  takers_.clear();
  for (auto& weak : takers)
    if (NodePtr node = weak.lock(); node && node->isRunning()) (node->asWidget()->*deliver)(touch_);
}

}  // namespace engine
