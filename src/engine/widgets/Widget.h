#pragma once
// The base of touchable widgets: touch enabling, swallowing, the touch-event
// listener (began, moved, ended, cancelled) and enabled/bright state. A release
// outside the widget is a cancel. Widgets inside a scroll view pass their touches
// on to it, so a drag that starts on a row still scrolls the list.

#include <functional>

#include "engine/scene/InputEvent.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TouchEventType { Began, Moved, Ended, Cancelled };

class Widget : public Node {
 public:
  using TouchListener = std::function<void(Widget& widget, TouchEventType type)>;

  Widget* asWidget() override { return this; }

  bool isTouchEnabled() const { return touchEnabled_; }
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  // A swallowing widget that takes a touch hides it from the widgets behind it (default on).
  bool isSwallowTouches() const { return swallow_; }
  void setSwallowTouches(bool swallow) { swallow_ = swallow; }
  // Whether touches also reach the enclosing scroll view (default on).
  bool propagatesTouches() const { return propagate_; }
  void setPropagateTouchEvents(bool propagate) { propagate_ = propagate; }
  bool isEnabled() const { return enabled_; }
  virtual void setEnabled(bool enabled);
  bool isHighlighted() const { return highlighted_; }

  // Replaces the listener (one per widget).
  void addTouchEventListener(TouchListener listener) { listener_ = std::move(listener); }
  // Where the current (or last) touch began / is, in design space.
  Vec2 touchBeganPosition() const { return touch_.startLocation; }
  Vec2 touchMovePosition() const { return touch_.location; }
  Vec2 touchEndPosition() const { return touch_.location; }

  // --- Dispatch (the director's touch dispatcher calls these) ---
  // True when this widget takes the touch that began at `touch.location`.
  virtual bool onTouchBegan(const Touch& touch);
  virtual void onTouchMoved(const Touch& touch);
  virtual void onTouchEnded(const Touch& touch);
  virtual void onTouchCancelled(const Touch& touch);
  // A scroll view took over the current touch (it is dragging): the release will be a cancel.
  void loseTouchToScroll();

 protected:
  Widget() = default;
  // Hooks for subclasses, called before the listener.
  virtual void onPressStateChanged() { markChanged(); }
  virtual void onReleased(const Touch&) {}
  // A touch passed on from a widget inside this one (scroll views take it); `type` is its stage.
  virtual void interceptTouch(TouchEventType type, Widget& sender, const Touch& touch);
  void notify(TouchEventType type);
  void passToParents(TouchEventType type, const Touch& touch);

 private:
  TouchListener listener_;
  Touch touch_;
  bool touchEnabled_ = false;
  bool swallow_ = true;
  bool propagate_ = true;
  bool enabled_ = true;
  bool highlighted_ = false;
  bool lostToScroll_ = false;
};

}  // namespace engine
