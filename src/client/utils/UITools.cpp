/*
 * Gives widgets their shared touch feedback and builds small effects out of engine actions. Button
 * setup goes through one listener that keeps the press state between touch events and calls the
 * caller's action after its own feedback. The effects play out after the function that started
 * them has returned, so their callbacks own copies or shared pointers of what they need.
 */
#include "client/utils/UITools.h"

#include "client/common/AudioManager.h"
#include "client/utils/ColorUtils.h"
#include "engine/actions/Composites.h"
#include "engine/actions/SheetAnimation.h"
#include "engine/actions/Tweens.h"

namespace client {

namespace {

engine::Color3 palette(int index) {
  Color3B c = ColorUtils::rgb(index);
  return engine::Color3{c.r, c.g, c.b};
}

// Indexes for palette(), not colour values.
constexpr int kGreyTint = 8;
constexpr int kWhiteTint = 1;

}  // namespace

void UITools::initButtonEvent(engine::Widget& widget, ButtonActions actions) const {
  attach(widget, std::move(actions), true);
}

void UITools::initButtonEvent2(engine::Widget& widget, ButtonActions actions) const {
  attach(widget, std::move(actions), false);
}

void UITools::attach(engine::Widget& widget, ButtonActions actions, bool scales) const {
  struct PressState {
    float scaleX = 1, scaleY = 1;
    bool pressed = false;
  };
  // Copies of the listener must share one press state that lasts from one event to the next, so it
  // lives on the heap.
  auto state = std::make_shared<PressState>();
  // Captured instead of `this`, so the listener does not need the UITools object, but the
  // AudioManager must outlive it.
  AudioManager* audio = &audio_;
  widget.setTouchEnabled(true);
  widget.addTouchEventListener([state, actions = std::move(actions), audio, scales](
                                   engine::Widget& touched, engine::TouchEventType type) {
    // Puts the saved scale back instead of dividing by 1.1, so 0.8 goes to 0.88 and returns to
    // exactly 0.8. Without a press before it, the scale stays untouched.
    auto restore = [&] {
      if (scales && state->pressed) touched.setScale(state->scaleX, state->scaleY);
      state->pressed = false;
      touched.setColor(palette(kWhiteTint));
    };
    switch (type) {
      case engine::TouchEventType::Began:
        // A second Began before the release must not save the enlarged scale as the resting one.
        if (scales && !state->pressed) {
          state->scaleX = touched.scaleX();
          state->scaleY = touched.scaleY();
          touched.setScale(state->scaleX * kPressScale, state->scaleY * kPressScale);
        }
        state->pressed = true;
        touched.setColor(palette(kGreyTint));
        if (actions.pressed) actions.pressed(touched, type);
        break;
      case engine::TouchEventType::Moved:
        if (actions.moved) actions.moved(touched, type);
        break;
      case engine::TouchEventType::Ended:
        // Comes before the callback, so a scale or colour that `released` sets is not overwritten.
        restore();
        audio->playEffect(AudioManager::kClickSound);
        if (actions.released) actions.released(touched, type);
        break;
      case engine::TouchEventType::Cancelled:
        restore();
        if (actions.cancelled) actions.cancelled(touched, type);
        break;
    }
  });
}

bool UITools::isInScroll(const engine::ScrollView& scroll, const engine::Widget& widget) {
  engine::Vec2 local = scroll.convertToNodeSpace(widget.touchBeganPosition());
  engine::Size size = scroll.contentSize();
  return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

std::shared_ptr<engine::Sprite> UITools::createAnimate(const std::string& sheet, const std::string& prefix,
                                                       int first, int last, std::function<void()> onEnd,
                                                       double frameSeconds, bool loop) const {
  auto sprite = engine::Sprite::create(context_.resources);
  std::string plist = "effect/" + sheet + ".plist";
  auto frames = engine::sheetFrameNames(prefix, first, last);
  auto pass = [&]() {
    // A copy, since the callback runs when this function's `onEnd` is already gone.
    auto end = onEnd;
    return engine::sequenceOf(engine::animateSheet(context_.resources, plist, frames, frameSeconds),
                              engine::callFunc([end] {
                                if (end) end();
                              }));
  };
  sprite->runAction(loop ? engine::repeatForever(pass()) : pass());
  return sprite;
}

void UITools::showAnimate(engine::Node& node) {
  if (engine::Node* parent = node.parent()) {
    // Holds the node between the two calls, when its parent no longer does.
    engine::NodePtr keep = node.shared_from_this();
    node.removeFromParent(false);
    parent->addChild(keep, kOpenDepth);
  }
  node.setOpacity(50);
  node.runAction(engine::fadeTo(kOpenFadeSeconds, 255));
}

void UITools::alignCenter(engine::Node& node) {
  node.setAnchorPoint({0.5f, 0.5f});
  node.setPosition(320, 568);
}

void UITools::btnShowCD(engine::Button& button, int seconds) {
  std::string title = button.titleText();
  auto left = std::make_shared<int>(seconds);
  // Weak, because the button's own action holds this callback; a shared pointer would let the
  // button keep itself alive.
  std::weak_ptr<engine::Node> weak = button.shared_from_this();
  auto tick = [weak, title, left] {
    auto node = std::dynamic_pointer_cast<engine::Button>(weak.lock());
    if (!node) return;
    if (*left > 0) {
      node->setTitleText(title + std::to_string(*left));
      --*left;
    } else {
      node->stopAllActions();
      node->setTitleText(title);
    }
  };
  // The tick comes before the delay, so the first number does not wait a second: from 3, the title
  // shows 3, 2 and 1 for a second each, then stands alone.
  button.runAction(engine::repeatForever(engine::sequenceOf(engine::callFunc(tick), engine::delayTime(1))));
}

}  // namespace client
