/*
 * Checks that a message id bound to a handler name reaches the method of that name, and that a
 * name without a method is caught while the controller is being made. The first test passes a
 * message through GameNet and counts the calls. The second makes a controller whose constructor
 * registers a misspelt name.
 */
#include <gtest/gtest.h>

#include "client/base/Controller.h"
#include "client/core/net/GameNet.h"
#include "platform/net/MessageAdapter.h"
#include "support/Console.h"
#include "tests/support/HeadlessClient.h"

namespace client {
namespace {

struct BoundController : Controller<BoundController> {
  explicit BoundController(ClientContext& ctx) : Controller(ctx) { BIND_PROTOCAL(13901, response13901); }
  const char* className() const override { return "BoundController"; }
  void response13901() { ++calls; }
  int calls = 0;
};

struct MisspeltController : Controller<MisspeltController> {
  explicit MisspeltController(ClientContext& ctx) : Controller(ctx) {
    RegisterProtocal(13902, "respones13902");
  }
  const char* className() const override { return "MisspeltController"; }
};

class ProtocolBindingTest : public ::testing::Test {
 protected:
  console::Capture console;
  test_support::HeadlessClient headless;
};

TEST_F(ProtocolBindingTest, OneLineBindsTheIdToTheMethodUnderItsName) {
  auto& bound = BoundController::getInstance(headless.ctx);
  EXPECT_TRUE(bound.hasMethod("response13901"));
  EXPECT_TRUE(bound.unboundNames().empty());
  GameNet& net = gameNetOf(headless.ctx);
  net.game_net_id = 1;
  // OnRecvMsg runs inside the delivery callback, and its second argument equals the game_net_id
  // set above.
  net.adapter().deliver(13901, {}, [&] { net.OnRecvMsg(13901, 1); });
  EXPECT_EQ(bound.calls, 1);
}

TEST_F(ProtocolBindingTest, BindingToANameNoMethodHasFailsWhenTheControllerIsMade) {
#ifdef NDEBUG
  // With NDEBUG the controller is still made and the mistake shows as a console line. In other
  // builds making it ends the process, which the death test confines to a child process.
  MisspeltController::getInstance(headless.ctx);
  EXPECT_TRUE(console.contains("MisspeltController: message bound to no method respones13902 (13902)"));
#else
  EXPECT_DEATH(MisspeltController::getInstance(headless.ctx), "does not have");
#endif
}

}  // namespace
}  // namespace client
