// The core runs the controller hooks over every controller in creation order,
// and closes the open views in the order they were opened.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/base/BaseView.h"
#include "client/base/Controller.h"
#include "client/base/ModulesManager.h"
#include "client/core/GameContrl.h"
#include "support/Console.h"
#include "tests/support/HeadlessClient.h"

namespace client {
namespace {

// Controllers and views write to the same list, so that the order between the two kinds can be
// checked as well as the order within each.
std::vector<std::string> calls;

// The number makes each instantiation a class of its own, so one body yields several separate
// controllers.
template <int N>
struct Hooked : Controller<Hooked<N>> {
  explicit Hooked(ClientContext& ctx) : Controller<Hooked<N>>(ctx) {}
  const char* className() const override { return "Hooked"; }
  void note(const char* hook) { calls.push_back(std::string(hook) + std::to_string(N)); }
  void onGameStart() override { note("start"); }
  void onLogout() override { note("logout"); }
};

struct NamedView : BaseView {
  NamedView(ClientContext& ctx, std::string name) : BaseView(ctx), name_(std::move(name)) {}
  void onExit() override { calls.push_back("close " + name_); }
  std::string name_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  // The list outlives a single test, so each fixture starts by emptying it.
  LifecycleTest() { calls.clear(); }
  console::Capture console;
  test_support::HeadlessClient headless;
};

TEST_F(LifecycleTest, HooksRunInCreationOrderAndLogoutClosesViewsInOpeningOrder) {
  ClientContext& ctx = headless.ctx;
  // Made as 2 and then 1, so that creation order cannot be confused with numeric order; the view
  // names below are unsorted for the same reason.
  Hooked<2>::getInstance(ctx);
  Hooked<1>::getInstance(ctx);
  // Owns the views, while the open list is given raw pointers. They must stay alive until logout
  // has closed them.
  std::vector<std::unique_ptr<NamedView>> views;
  for (const char* name : {"m", "a", "z", "b"}) {
    views.push_back(std::make_unique<NamedView>(ctx, name));
    modulesOf(ctx).addOpenList(views.back().get());
  }
  modulesOf(ctx).addOpenList(views[1].get());  // already open: keeps its place
  gameContrlOf(ctx).createState("Game_State");
  gameContrlOf(ctx).logout();
  // Every view closes before the first logout hook runs.
  EXPECT_EQ(calls, (std::vector<std::string>{"start2", "start1", "close m", "close a", "close z", "close b",
                                             "logout2", "logout1"}));
}

}  // namespace
}  // namespace client
