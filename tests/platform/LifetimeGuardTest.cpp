#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "support/LifetimeGuard.h"

namespace {

// A callback handed out by an owner runs only while the owner lives and has not ended its guard.
TEST(LifetimeGuardTest, ACallbackOutlivingItsOwnerOrItsEndDoesNothing) {
  struct Owner {
    support::LifetimeGuard life;
    int calls = 0;
    std::function<void()> callback() {
      support::LifetimeGuard::Watch alive = life.watch();
      return [this, alive] {
        if (alive) ++calls;
      };
    }
  };
  auto owner = std::make_unique<Owner>();
  std::function<void()> early = owner->callback();
  early();
  EXPECT_EQ(owner->calls, 1);
  owner->life.end();  // as a destructor's first line does
  early();
  EXPECT_EQ(owner->calls, 1);

  support::LifetimeGuard::Watch watch;
  EXPECT_FALSE(watch);  // a watch of nothing
  {
    support::LifetimeGuard scoped;
    watch = scoped.watch();
    EXPECT_TRUE(watch);
  }
  EXPECT_FALSE(watch);  // the guard is gone
}

}  // namespace
