/*
 * Checks the list of objects that are updated on each tick. The runner walks its priorities from
 * low to high and, within one priority, in the order of registration. Most tests change the
 * registrations from inside an update, since a walk in progress has to cope with objects leaving,
 * joining or doing both.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/core/Runner.h"

namespace client {
namespace {

// Writes its name to the shared log and then runs the optional hook, so an object that removes
// itself still appears for that tick. `log` must be set before the first update because it is used
// unchecked.
struct Probe : RunObject {
  std::string name;
  std::vector<std::string>* log = nullptr;
  std::function<void()> during;
  void Update(double, double) override {
    log->push_back(name);
    if (during) during();
  }
};

TEST(RunnerTest, RegisteringTwiceKeepsTheFirstPriority) {
  Runner runner;
  std::vector<std::string> log;
  Probe a;
  a.name = "a";
  a.log = &log;
  EXPECT_TRUE(runner.AddRunObj(&a, 1));
  // The refused call returns false and also leaves the priority at 1; to change it, an object has
  // to be removed first.
  EXPECT_FALSE(runner.AddRunObj(&a, 3));
  EXPECT_EQ(runner.priorityOf(&a), 1);
  runner.Update(0, 0);
  EXPECT_EQ(log, std::vector<std::string>{"a"});
  EXPECT_EQ(runner.size(), 1);
}

TEST(RunnerTest, WalksPrioritiesInOrderAndDefaultsToFour) {
  Runner runner;
  std::vector<std::string> log;
  Probe p4, p1, p3;
  p4.name = "4";
  p1.name = "1";
  p3.name = "3";
  for (Probe* p : {&p4, &p1, &p3}) p->log = &log;
  // Registered first and without a priority, yet called last: the default places it behind the
  // object with priority 3.
  runner.AddRunObj(&p4);
  runner.AddRunObj(&p1, 1);
  runner.AddRunObj(&p3, 3);
  runner.Update(0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"1", "3", "4"}));
}

TEST(RunnerTest, SelfRemovalDuringTheWalkStopsOnlyThatObject) {
  Runner runner;
  std::vector<std::string> log;
  Probe a, b, c;
  a.name = "a";
  b.name = "b";
  c.name = "c";
  for (Probe* p : {&a, &b, &c}) p->log = &log;
  // b is logged before its hook removes it, so the first tick gives a, b, c and the second a, c.
  // Its removal must not make the walk skip c.
  b.during = [&] { runner.RemoveRunObj(&b); };
  for (Probe* p : {&a, &b, &c}) runner.AddRunObj(p, 3);
  runner.Update(0, 0);
  runner.Update(0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "a", "c"}));
  EXPECT_FALSE(runner.isRegistered(&b));
}

TEST(RunnerTest, RemovedBeforeItsTurnIsSkippedAndAdditionsFollowTheWalkRules) {
  Runner runner;
  std::vector<std::string> log;
  Probe first, victim, sameLevel, laterLevel;
  first.name = "first";
  victim.name = "victim";
  sameLevel.name = "same";
  laterLevel.name = "later";
  for (Probe* p : {&first, &victim, &sameLevel, &laterLevel}) p->log = &log;
  first.during = [&] {
    runner.RemoveRunObj(&victim);
    // Joins the priority that is being walked, so it waits for the next tick. The object added at
    // priority 3 is still ahead of the walk and runs in this one.
    runner.AddRunObj(&sameLevel, 1);
    runner.AddRunObj(&laterLevel, 3);
  };
  runner.AddRunObj(&first, 1);
  runner.AddRunObj(&victim, 1);
  runner.Update(0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "later"}));
  log.clear();
  // The hook is cleared so that the second tick shows only the effect of the first one's changes.
  first.during = nullptr;
  runner.Update(0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "same", "later"}));
}

TEST(RunnerTest, RemovingAnUnknownObjectIsIgnored) {
  Runner runner;
  Probe a;
  // The object was never added, so the call must return quietly and leave the size at 0.
  runner.RemoveRunObj(&a);
  EXPECT_EQ(runner.size(), 0);
}

TEST(RunnerTest, ReAddedObjectDuringTheWalkIsNotCalledTwice) {
  Runner runner;
  std::vector<std::string> log;
  Probe a, b;
  a.name = "a";
  b.name = "b";
  a.log = b.log = &log;
  // b removes and re-adds itself: it gets a new number and waits for the next tick.
  b.during = [&] {
    runner.RemoveRunObj(&b);
    runner.AddRunObj(&b, 2);
  };
  // b goes in before a, so its new entry lands behind a while the walk is still under way. A walk
  // that simply read on to the end of the list would log b twice.
  runner.AddRunObj(&b, 2);
  runner.AddRunObj(&a, 2);
  runner.Update(0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
}

}  // namespace
}  // namespace client
