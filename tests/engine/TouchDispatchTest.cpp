/*
 * Drives touches and typed text through the director's input queue and checks which widgets react,
 * in what order, and how buttons, an edit box and scroll views share one touch. Input is only
 * queued when a test calls the director; `advance` delivers it, so expectations are read after
 * enough frames have run. Buttons made by the fixture write to one shared event log, which most
 * clearly shows both the receivers and their order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/EngineFixture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"

namespace engine {
namespace {

class TouchDispatchTest : public testing::EngineFixture {
 protected:
  // A 100 x 100 button centred at (x, y) that records its events as "<name>:<event>".
  std::shared_ptr<Button> button(const std::string& name, float x, float y, Node* parent = nullptr) {
    auto b = Button::create(resources, metrics);
    b->setContentSize({100, 100});
    b->setPosition(x, y);
    b->setName(name);
    b->addTouchEventListener([this, name](Widget&, TouchEventType type) {
      // Indexed by the enum's value, so the names must stay in the order of `TouchEventType`.
      static const char* kNames[] = {"began", "moved", "ended", "cancelled"};
      events.push_back(name + ":" + kNames[static_cast<int>(type)]);
    });
    (parent ? *parent : static_cast<Node&>(*scene)).addChild(b);
    return b;
  }
  // Two frames are needed because a press and a release queued together are delivered in separate
  // frames.
  void tap(Vec2 at) {
    director.touchBegan(at);
    director.touchEnded(at);
    advance(kFrameInterval, 2);
  }
  // Shared by the buttons of a test and never emptied by the fixture's helpers, so a test that
  // compares the whole log after a second tap clears it first.
  std::vector<std::string> events;
};

TEST_F(TouchDispatchTest, TheFrontMostSwallowingWidgetTakesTheTouch) {
  auto back = button("back", 100, 100);
  auto front = button("front", 120, 120);
  // The buttons cover 50..150 and 70..170 on both axes, so this point lies in both.
  tap({110, 110});
  EXPECT_EQ(events, (std::vector<std::string>{"front:began", "front:ended"}));
  events.clear();
  front->setSwallowTouches(false);
  tap({110, 110});
  // Without swallowing, each phase reaches both buttons, front first, before the next phase is
  // delivered.
  EXPECT_EQ(events, (std::vector<std::string>{"front:began", "back:began", "front:ended", "back:ended"}));
}

TEST_F(TouchDispatchTest, DepthDecidesWhatIsInFrontNotInsertionOrder) {
  auto low = button("low", 100, 100);
  low->setLocalZOrder(5);
  // Added later but left at the default depth, so insertion order alone would put it in front.
  button("high", 100, 100);
  tap({100, 100});
  EXPECT_EQ(events, (std::vector<std::string>{"low:began", "low:ended"}));
}

TEST_F(TouchDispatchTest, AReleaseOutsideTheButtonCancelsIt) {
  auto b = button("ok", 100, 100);
  director.touchBegan({100, 100});
  advance(kFrameInterval);
  EXPECT_TRUE(b->isHighlighted());
  // The button covers 50..150, so both the move and the release fall outside it. It still gets the
  // move, because it took the press.
  director.touchMoved({300, 300});
  director.touchEnded({300, 300});
  advance(kFrameInterval, 2);
  EXPECT_EQ(events, (std::vector<std::string>{"ok:began", "ok:moved", "ok:cancelled"}));
  EXPECT_FALSE(b->isHighlighted());
}

TEST_F(TouchDispatchTest, APressAndAReleaseInOneFrameArriveOverTwoFrames) {
  button("ok", 100, 100);
  director.touchBegan({100, 100});
  director.touchEnded({100, 100});
  director.touchBegan({100, 100});
  director.touchEnded({100, 100});
  advance(kFrameInterval);
  EXPECT_EQ(events, (std::vector<std::string>{"ok:began"}));
  advance(kFrameInterval);
  // The second press is already queued but waits for a later frame, so the two taps take four
  // frames in all.
  EXPECT_EQ(events, (std::vector<std::string>{"ok:began", "ok:ended"}));
  advance(kFrameInterval, 2);
  EXPECT_EQ(events.size(), 4u) << "the second tap is not lost either";
  EXPECT_FALSE(director.hasQueuedInput());
}

TEST_F(TouchDispatchTest, HiddenDisabledAndClippedWidgetsAreNotHit) {
  auto hidden = button("hidden", 100, 100);
  hidden->setVisible(false);
  auto disabled = button("disabled", 300, 100);
  disabled->setEnabled(false);
  auto clip = Panel::create();
  clip->setContentSize({50, 50});
  clip->setClippingEnabled(true);
  clip->setPosition(500, 500);
  scene->addChild(clip);
  button("clipped", 75, 75, clip.get());  // spans 25..125 in the panel, which shows 0..50
  tap({100, 100});
  tap({300, 100});
  // On screen the button covers 525..625 and the panel shows 500..550, so 580 is cut off while 540
  // below is in both.
  tap({580, 580});  // inside the button, outside its clipping parent
  EXPECT_TRUE(events.empty());
  tap({540, 540});
  EXPECT_EQ(events, (std::vector<std::string>{"clipped:began", "clipped:ended"}));
}

TEST_F(TouchDispatchTest, AListenerThatRemovesItsWidgetIsSafe) {
  auto b = button("gone", 100, 100);
  b->addTouchEventListener([](Widget& w, TouchEventType type) {
    if (type == TouchEventType::Ended) w.removeFromParent();
  });
  std::weak_ptr<Button> weak = b;
  // Drops the test's own reference, so that the removal inside the callback can release the button
  // and `weak` can show that nothing still holds it.
  b.reset();
  tap({100, 100});
  EXPECT_TRUE(weak.expired());
}

TEST_F(TouchDispatchTest, TappingAnEditBoxFocusesItAndTypedTextGoesThere) {
  auto box = EditBox::create(resources, metrics, {200, 40});
  box->setPosition(320, 500);
  box->setMaxLength(4);
  scene->addChild(box);
  std::vector<TextInputEvent> seen;
  box->addEventListener([&](TextInput&, TextInputEvent e) { seen.push_back(e); });
  // No box has focus yet, so this text is dropped rather than kept for the box focused later.
  director.typeText("lost");
  advance(kFrameInterval);
  EXPECT_EQ(box->text(), "");
  tap({320, 500});
  EXPECT_TRUE(box->hasFocus());
  director.typeText("角色名字");
  director.typeText("x");  // over the limit of four characters
  director.pressBackspace();
  advance(kFrameInterval);
  // The limit and the backspace both count whole characters, not UTF-8 bytes: four fit, `x` is
  // refused, and one deletion leaves three.
  EXPECT_EQ(box->text(), "角色名");
  box->setPasswordMode(true);
  EXPECT_EQ(box->shownText(), "***");
  director.pressReturn();
  advance(kFrameInterval);
  EXPECT_FALSE(box->hasFocus());
  // A single Insert: the four characters typed in one call report once, and the refused `x`
  // reports nothing.
  EXPECT_EQ(seen, (std::vector<TextInputEvent>{TextInputEvent::Attach, TextInputEvent::Insert,
                                               TextInputEvent::Delete, TextInputEvent::Return,
                                               TextInputEvent::Detach}));
}

TEST_F(TouchDispatchTest, ADragThatBeginsOnARowScrollsTheListAndCancelsTheRow) {
  auto list = ScrollView::create();
  list->setContentSize({200, 200});
  list->setInnerContainerSize({200, 600});
  list->setPosition(100, 100);
  scene->addChild(list);
  auto row = button("row", 100, 550, &list->innerContainer());
  row->setSwallowTouches(true);
  // The list starts at its top: 200 - 600 = -400. The row then covers 200..300 in height on
  // screen, so both presses below land on it.
  EXPECT_EQ(list->innerPosition().y, -400);
  director.touchBegan({200, 250});
  advance(kFrameInterval);
  director.touchMoved({200, 200});
  advance(kFrameInterval);
  director.touchEnded({200, 200});
  advance(kFrameInterval);
  EXPECT_EQ(list->innerPosition().y, -400) << "dragging down at the top stays clamped";
  director.touchBegan({200, 200});
  director.touchMoved({200, 260});
  director.touchEnded({200, 260});
  advance(kFrameInterval, 2);
  // An upward drag of 60 moves the content by the same amount, -400 + 60, even though the row
  // under the finger swallows touches.
  EXPECT_EQ(list->innerPosition().y, -340);
  EXPECT_EQ(events.back(), "row:cancelled") << "the row moved from under the finger";
  EXPECT_EQ(row->touchBeganPosition(), (Vec2{200, 200}));
}

TEST_F(TouchDispatchTest, ANonSwallowingRowDoesNotMakeItsScrollViewScrollTwice) {
  auto list = ScrollView::create();
  list->setContentSize({200, 200});
  list->setInnerContainerSize({200, 600});
  scene->addChild(list);
  auto row = button("row", 100, 550, &list->innerContainer());  // world 100..200 while inner sits at -400
  row->setSwallowTouches(false);
  director.touchBegan({100, 150});
  director.touchMoved({100, 190});
  director.touchEnded({100, 190});
  advance(kFrameInterval, 2);
  // The drag of 40 counts once. Handling it both through the row and as the list's own touch would
  // give -320.
  EXPECT_EQ(list->innerPosition().y, -360);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), "row:cancelled");
}

}  // namespace
}  // namespace engine
