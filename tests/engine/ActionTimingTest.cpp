/*
 * Checks how actions spend time on nodes, by stepping a director in fixed slices and comparing
 * node state at chosen moments. The node tests hang nodes in the fixture's scene, hand them
 * actions through runAction and call advance(dt, count), which runs count passes of dt seconds.
 * Expected values follow from the summed time, so they hold only when composites pass leftover
 * time on and tweens finish exactly on target. Attachment matters: an action on a node outside the
 * scene makes no progress.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/Composites.h"
#include "engine/actions/Ease.h"
#include "engine/actions/SheetAnimation.h"
#include "engine/actions/Tweens.h"
#include "engine/testing/EngineFixture.h"
#include "engine/widgets/Sprite.h"

namespace engine {
namespace {

using ActionTimingTest = testing::EngineFixture;

// The scene shake: five moves to absolute points, 0.23 s in all.
ActionPtr shake(float s) {
  return sequenceOf(moveTo(0.06, {2 * s, 1.5f * s}), moveTo(0.06, {-s, -1.5f * s}),
                    moveTo(0.04, {s, 0.5f * s}), moveTo(0.04, {-2 * s, -s}), moveTo(0.03, {0, 0}));
}

TEST_F(ActionTimingTest, FiveMoveSequenceEndsExactlyAtItsTargetAfterItsDuration) {
  // The slices need 23, 5, 12 and 1 passes. With 0.05 the last pass ends at 0.25 s, past the end,
  // and with 0.23 one pass crosses all five moves, yet the node must rest on exactly (0, 0).
  for (double dt : {0.01, 0.05, 0.02, 0.23}) {
    SCOPED_TRACE(dt);
    NodePtr node = Node::create();
    scene->addChild(node);
    node->setPosition(7, 9);
    node->runAction(shake(6));
    double elapsed = 0;
    // The margin absorbs rounding: 23 additions of 0.01 may sum to just under 0.23, and a further
    // round would then expect a running action after the sequence has ended.
    while (elapsed < 0.23 - 1e-9) {
      EXPECT_EQ(node->numberOfRunningActions(), 1) << "finished early at " << elapsed;
      advance(dt);
      elapsed += dt;
    }
    EXPECT_EQ(node->position(), (Vec2{0, 0}));
    EXPECT_EQ(node->numberOfRunningActions(), 0);
  }
}

TEST_F(ActionTimingTest, LeftoverTimeOfAStepCarriesIntoTheNextStep) {
  NodePtr node = Node::create();
  scene->addChild(node);
  node->runAction(sequenceOf(moveTo(0.06, {60, 0}), moveTo(0.1, {60, 100})));
  advance(0.05, 2);  // 0.1 s: first step done, 0.04 s into the second
  EXPECT_FLOAT_EQ(node->position().x, 60);
  // 0.04 s of 0.1 s is 40 % of the way to 100. Had the first step dropped its spare time, y would
  // still be 0.
  EXPECT_NEAR(node->position().y, 40, 1e-3);
}

TEST_F(ActionTimingTest, RepeatForeverWithADelayFiresAtZeroThenEveryInterval) {
  NodePtr node = Node::create();
  scene->addChild(node);
  std::vector<double> firedAt;
  node->runAction(
      repeatForever(sequenceOf(callFunc([&] { firedAt.push_back(director.now()); }), delayTime(1.2))));
  advance(0.05, 49);  // 2.45 s
  ASSERT_EQ(firedAt.size(), 3u);
  // Each call runs in the step whose interval holds its due time: 0, 1.2 and 2.4 s.
  EXPECT_NEAR(firedAt[0], 0.05, 1e-9);
  // The interval counts from the due time 0, not from 0.05 where the first call was noticed;
  // otherwise this would read 1.25.
  EXPECT_NEAR(firedAt[1], 1.2, 1e-9);
  EXPECT_NEAR(firedAt[2], 2.4, 1e-9);
}

TEST_F(ActionTimingTest, ActionsKeepRunningOnHiddenNodes) {
  NodePtr node = Node::create();
  scene->addChild(node);
  node->setVisible(false);
  node->runAction(fadeTo(0.1, 0));
  advance(0.05, 2);
  EXPECT_EQ(node->opacity(), 0);
}

TEST_F(ActionTimingTest, ActionsOfANodeOutsideTheRunningSceneWaitUntilItIsAttached) {
  NodePtr node = Node::create();
  node->runAction(moveBy(0.1, {10, 0}));
  // These 0.2 s are twice the move's duration, so progress made while detached would show in x.
  advance(0.05, 4);
  EXPECT_EQ(node->position().x, 0);
  scene->addChild(node);
  advance(0.05, 2);
  EXPECT_FLOAT_EQ(node->position().x, 10);
}

TEST_F(ActionTimingTest, StoppingOneByTagOrAll) {
  NodePtr node = Node::create();
  scene->addChild(node);
  ActionPtr tagged = moveBy(1, {100, 0});
  tagged->setTag(5);
  // The action is handed over here, so the tag set beforehand is what finds it later. For the
  // fade, the pointer that runAction returns serves instead.
  node->runAction(std::move(tagged));
  Action* fade = node->runAction(fadeOut(1));
  node->runAction(rotateBy(1, 90));
  advance(0.5);
  // At 0.5 s x is 50 and the opacity about half of 255. Stopping leaves both values where they
  // are, while the untouched rotation runs on to 90.
  node->stopActionByTag(5);
  node->stopAction(fade);
  advance(0.5);
  EXPECT_NEAR(node->position().x, 50, 1e-3);
  EXPECT_NEAR(node->opacity(), 128, 1);
  EXPECT_FLOAT_EQ(node->rotation(), 90);
  // No pass comes between adding and stopping, so stopAllActions must also take an action that has
  // not yet had a step.
  node->runAction(moveBy(1, {1, 0}));
  node->stopAllActions();
  advance(0.5);
  EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(ActionTimingTest, AnActionAddedDuringAPassStartsInTheNextPass) {
  NodePtr a = Node::create();
  NodePtr b = Node::create();
  scene->addChild(a);
  scene->addChild(b);
  // b was added to the scene after a, so a pass that picked up new actions at once could already
  // move b by 5.
  a->runAction(callFunc([&] { b->runAction(moveBy(0.1, {10, 0})); }));
  advance(0.05);
  EXPECT_EQ(b->position().x, 0) << "must not run in the pass that added it";
  advance(0.05);
  EXPECT_FLOAT_EQ(b->position().x, 5);
}

TEST_F(ActionTimingTest, SpawnRepeatAndEasingLandExactly) {
  NodePtr node = Node::create();
  scene->addChild(node);
  // The members last 0.3, 0.1 and 0.2 s, so the shorter ones must hold their final values until
  // the longest ends. BackOut swings past its target before settling, which makes the exact (30,
  // 30) depend on its last value. The spinner fills the same 0.3 s with three turns: 3 x 45 = 135.
  node->runAction(
      spawnOf(ease(EaseKind::BackOut, moveTo(0.3, {30, 30})), scaleTo(0.1, 2), tintTo(0.2, {165, 165, 165})));
  NodePtr spinner = Node::create();
  scene->addChild(spinner);
  spinner->runAction(repeat(rotateBy(0.1, 45), 3));
  advance(0.05, 6);
  EXPECT_EQ(node->position(), (Vec2{30, 30}));
  EXPECT_EQ(node->scale(), 2);
  EXPECT_EQ(node->color(), (Color3{165, 165, 165}));
  EXPECT_FLOAT_EQ(spinner->rotation(), 135);
  EXPECT_EQ(spinner->numberOfRunningActions(), 0);
}

TEST_F(ActionTimingTest, EasingASequenceStillEndsAtItsTarget) {
  NodePtr node = Node::create();
  scene->addChild(node);
  node->runAction(ease(EaseKind::SineInOut, shake(2)));
  // Four passes reach 0.2 s, short of the 0.23 s total; the fifth reaches 0.25 s and must stop on
  // the target.
  advance(0.05, 4);
  EXPECT_NE(node->position(), (Vec2{0, 0}));
  advance(0.05);
  EXPECT_EQ(node->position(), (Vec2{0, 0}));
  EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(ActionTimingTest, RemoveSelfAtTheEndOfASequenceFreesTheNodeAfterThePass) {
  NodePtr parent = Node::create();
  scene->addChild(parent);
  std::weak_ptr<Node> weak;
  {
    // This pointer ends with the block, so from then on the parent's hold keeps the child alive
    // and the weak pointer can tell when it is freed.
    NodePtr child = Node::create();
    weak = child;
    parent->addChild(child);
    child->runAction(sequenceOf(delayTime(0.1), removeSelf()));
  }
  advance(0.05);
  EXPECT_FALSE(weak.expired());
  advance(0.05);
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(parent->childCount(), 0u);
}

// Both bounds are included, and the number is padded to two digits whatever the prefix ends with:
// "lighting_0" and 6 give lighting_006.
TEST(SheetFrameNames, NumbersBelowTenTakeALeadingZero) {
  EXPECT_EQ(sheetFrameNames("new_", 1, 10).front(), "new_01.png");
  EXPECT_EQ(sheetFrameNames("new_", 1, 10).back(), "new_10.png");
  EXPECT_EQ(sheetFrameNames("x", 0, 3),
            (std::vector<std::string>{"x00.png", "x01.png", "x02.png", "x03.png"}));
  EXPECT_EQ(sheetFrameNames("lighting_0", 6, 6).front(), "lighting_006.png");
}

TEST_F(ActionTimingTest, SheetAnimationShowsFramesInTurnAndRemovesItselfAtTheEnd) {
  resources.addSheet("effect/new.plist", {{"new_01.png", 0, 0, 10, 12}, {"new_02.png", 10, 0, 10, 12}});
  auto sprite = Sprite::create(resources);
  scene->addChild(sprite);
  sprite->runAction(animateSheet(resources, "effect/new.plist", sheetFrameNames("new_", 1, 2), 0.1,
                                 {.loop = false, .removeAtEnd = true}));
  advance(0.05);
  ASSERT_TRUE(sprite->spriteFrame());
  EXPECT_EQ(sprite->spriteFrame()->name, "new_01.png");
  EXPECT_EQ(sprite->contentSize(), (Size{10, 12}));
  auto drawnImage = [&] {
    // Each call renders afresh. The list is tested first because back() needs an element.
    const DrawList& list = director.render();
    return list.empty() ? std::string() : list.image(list.back());
  };
  EXPECT_EQ(drawnImage(), "effect/new.plist#new_01.png");
  // Now at 0.15 s, inside the second frame. The pass after it completes 2 x 0.1 s, and the removal
  // happens in that same pass; the test's own pointer keeps the sprite usable for the last check.
  advance(0.1);
  EXPECT_EQ(sprite->spriteFrame()->name, "new_02.png");
  EXPECT_EQ(drawnImage(), "effect/new.plist#new_02.png");
  advance(0.05);
  EXPECT_EQ(sprite->parent(), nullptr);
}

TEST_F(ActionTimingTest, AMissingSheetGivesPlaceholderFramesWithTheRequestedNames) {
  auto sprite = Sprite::create(resources);
  // The placeholder drawn below covers exactly this size.
  sprite->setContentSize({40, 40});
  scene->addChild(sprite);
  sprite->runAction(animateSheet(resources, "effect/lighting.plist", sheetFrameNames("lighting_0", 0, 2),
                                 0.09, {.loop = true}));
  // 0.1 s lies in the second frame, which runs from 0.09 to 0.18 s.
  advance(0.1);
  ASSERT_TRUE(sprite->spriteFrame());
  EXPECT_EQ(sprite->spriteFrame()->name, "lighting_001.png");
  EXPECT_FALSE(sprite->spriteFrame()->found);
  DrawList list = director.render();
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.back().kind, DrawKind::Placeholder);
  EXPECT_EQ(list.back().local, (RectF{0, 0, 40, 40}));
  // 0.4 s is past one round of 3 x 0.09 = 0.27 s, so an animation played once would have ended.
  advance(0.3);
  EXPECT_EQ(sprite->numberOfRunningActions(), 1) << "a looping animation keeps running";
}

}  // namespace
}  // namespace engine
