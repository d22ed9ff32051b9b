/*
 * Follows one touch from began to ended or cancelled and keeps the pressed look in step with it.
 * Each stage updates the state, passes the touch to the nearest widget ancestor and then tells the
 * listener. Once a scroll has taken the touch, it can no longer highlight or count as a release.
 */
#include "engine/widgets/Widget.h"

namespace engine {

void Widget::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  markChanged();
}

bool Widget::onTouchBegan(const Touch& touch) {
  if (!enabled_ || !touchEnabled_) return false;
  touch_ = touch;
  highlighted_ = true;
  // Clears the mark left by an earlier touch, which would otherwise turn this release into a
  // cancel.
  lostToScroll_ = false;
  onPressStateChanged();
  passToParents(TouchEventType::Began, touch);
  notify(TouchEventType::Began);
  return true;
}

void Widget::onTouchMoved(const Touch& touch) {
  touch_ = touch;
  bool inside = hitTest(touch.location) && !lostToScroll_;
  if (inside != highlighted_) {
    highlighted_ = inside;
    onPressStateChanged();
  }
  passToParents(TouchEventType::Moved, touch);
  notify(TouchEventType::Moved);
}

void Widget::onTouchEnded(const Touch& touch) {
  touch_ = touch;
  bool inside = hitTest(touch.location) && !lostToScroll_;
  highlighted_ = false;
  onPressStateChanged();
  passToParents(TouchEventType::Ended, touch);
  if (!inside) return notify(TouchEventType::Cancelled);
  // The subclass hook acts first, so the listener sees its result on Ended.
  onReleased(touch);
  notify(TouchEventType::Ended);
}

void Widget::onTouchCancelled(const Touch& touch) {
  touch_ = touch;
  highlighted_ = false;
  onPressStateChanged();
  passToParents(TouchEventType::Cancelled, touch);
  notify(TouchEventType::Cancelled);
}

void Widget::loseTouchToScroll() {
  // Tells the listener nothing yet; it hears Cancelled when the touch ends.
  lostToScroll_ = true;
  if (!highlighted_) return;
  highlighted_ = false;
  onPressStateChanged();
}

void Widget::notify(TouchEventType type) {
  if (!listener_) return;
  auto keep = shared_from_this();  // the listener may remove this widget
  TouchListener listener = listener_;
  listener(*this, type);
}

void Widget::interceptTouch(TouchEventType type, Widget& sender, const Touch& touch) {
  for (Node* p = parent(); p; p = p->parent()) {
    // By default a widget hands the touch further up with the original sender, until an override
    // takes it.
    if (Widget* w = p->asWidget()) return w->interceptTouch(type, sender, touch);
  }
}

void Widget::passToParents(TouchEventType type, const Touch& touch) {
  if (!propagate_) return;
  for (Node* p = parent(); p; p = p->parent()) {
    if (Widget* w = p->asWidget()) return w->interceptTouch(type, *this, touch);
  }
}

}  // namespace engine
