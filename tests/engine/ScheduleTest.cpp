/*
 * Checks when scheduled callbacks run, both those a node owns and those given straight to the
 * director's scheduler. Each test registers callbacks, drives simulated frames with `advance`,
 * then compares call counts or times, so the expected values depend on the number and length of
 * the frames passed in.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

using ScheduleTest = testing::EngineFixture;

TEST_F(ScheduleTest, FirstCallAtOnceOrAfterOneInterval) {
  NodePtr node = Node::create();
  scene->addChild(node);
  std::vector<double> atOnce, afterInterval;
  node->schedule([&](double) { atOnce.push_back(director.now()); }, 1.0, FirstCall::AtOnce);
  node->schedule([&](double) { afterInterval.push_back(director.now()); }, 1.0, FirstCall::AfterInterval);
  advance(0.05, 41);  // 2.05 s
  ASSERT_EQ(atOnce.size(), 3u);
  // The early call does not shift the later ones: the next comes at 1.0, not at 1.05.
  EXPECT_NEAR(atOnce[0], 0.05, 1e-9);
  EXPECT_NEAR(atOnce[1], 1.0, 1e-9);
  EXPECT_NEAR(atOnce[2], 2.0, 1e-9);
  ASSERT_EQ(afterInterval.size(), 2u);
  EXPECT_NEAR(afterInterval[0], 1.0, 1e-9);
  EXPECT_NEAR(afterInterval[1], 2.0, 1e-9);
}

TEST_F(ScheduleTest, OnceAfterADelayAndUnscheduleFromInsideTheCallback) {
  NodePtr node = Node::create();
  scene->addChild(node);
  int once = 0, ticks = 0;
  node->scheduleOnce([&](double) { ++once; }, 0.3);
  // Declared before the callback that captures it by reference, and assigned before `advance`
  // first runs that callback.
  ScheduleId id = 0;
  id = node->schedule(
      [&](double) {
        if (++ticks == 2) node->unschedule(id);
      },
      0.1);
  advance(0.05, 20);
  EXPECT_EQ(once, 1);
  // The second simulated here has room for about ten ticks, so a count of 2 shows the schedule
  // ended from within its own call.
  EXPECT_EQ(ticks, 2);
  EXPECT_FALSE(node->isScheduled(id));
}

TEST_F(ScheduleTest, GlobalTickEveryEighthOfATenthCatchesUpOnLongerFrames) {
  int calls = 0;
  double total = 0;
  director.scheduler().schedule(
      [&](double dt) {
        ++calls;
        total += dt;
      },
      0.0125);
  advance(kFrameInterval, 50);  // one second of frames
  // 80 calls in 50 frames is 1.6 a frame, so some frames must run the callback more than once. The
  // `dt` values add up to the elapsed second; passing the frame length to each call would give 80
  // x 0.02 = 1.6.
  EXPECT_EQ(calls, 80);
  EXPECT_NEAR(total, 1.0, 1e-9);
}

TEST_F(ScheduleTest, ScheduleAddedDuringAPassRunsFromTheNextPass) {
  int inner = 0;
  director.scheduler().schedule([&](double) { director.scheduler().schedule([&](double) { ++inner; }, 0); },
                                0, FirstCall::AtOnce, 1);
  advance(0.02);
  EXPECT_EQ(inner, 0);
  advance(0.02);
  EXPECT_EQ(inner, 1);
}

TEST_F(ScheduleTest, RemovingANodeWithCleanupStopsItsSchedulesAndWithoutCleanupPausesThem) {
  NodePtr kept = Node::create();
  NodePtr cleaned = Node::create();
  scene->addChild(kept);
  scene->addChild(cleaned);
  int keptCalls = 0, cleanedCalls = 0;
  kept->schedule([&](double) { ++keptCalls; }, 0);
  cleaned->schedule([&](double) { ++cleanedCalls; }, 0);
  kept->removeFromParent(false);
  cleaned->removeFromParent(true);
  advance(0.02, 3);
  EXPECT_EQ(keptCalls + cleanedCalls, 0);
  scene->addChild(kept);
  scene->addChild(cleaned);
  advance(0.02, 3);
  // Three, not six: the frames spent outside the scene are not made up after the node returns.
  EXPECT_EQ(keptCalls, 3);
  EXPECT_EQ(cleanedCalls, 0);
}

}  // namespace
}  // namespace engine
