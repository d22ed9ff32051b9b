// The devserver's activities answer the client's own panels over a real
// connection: a claim changes the row's state, a pack's stock, limit and
// price hold, and watering the tree ripens its fruits.

#include <gtest/gtest.h>

#include "client/modules/activity/ActivityController.h"
#include "client/modules/activity/ClaimListPanel.h"
#include "client/modules/activity/LimitedPurchasePanel.h"
#include "client/modules/activity/TreePane.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "tests/support/TestClient.h"
#include "tools/devserver/world/ActivitiesTeaching.h"

namespace devserver {
namespace {

using test_support::TestClient;

// Joins a client that is already in game to a world that knows only the activities. A request from
// a panel or the controller goes over the connection to table_, whose handlers answer from world_,
// so each test has to pump until the answer shows in the client.
class ActivitiesWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    teachActivities(world_, table_);
    teachActivityOffers(world_, table_);
    peers::GameServer& server = client_.loopbackServer();
    DemoRole role;
    role.id = 7;
    role.level = 60;
    role.golds = 1000;
    // The role is filed under the connection the client already holds, and before the handler is
    // set, so the first message handled finds it.
    world_.enteredByConnection[server.newestConnection()] = role;
    server.onMessage([this, &server](const peers::ReceivedMessage& m) { table_.handle(server, m); });
  }
  client::ActivityController& activities() { return client::ActivityController::getInstance(client_.ctx()); }
  // True once `text` floated (frames pass while the answer comes).
  bool floated(const std::string& text) {
    // Nothing clears the list here, so a text that is already in it counts at once.
    return client_.pumpUntil([&] {
      client_.frame();
      const auto& shown = client_.floatingTexts();
      return std::find(shown.begin(), shown.end(), text) != shown.end();
    });
  }

  // The world outlives the client, whose server thread answers from it.
  World world_;
  peers::MessageTable table_;
  TestClient client_{{.sockets = test_support::Sockets::Loopback, .inGame = true}};
};

TEST_F(ActivitiesWorldTest, AClaimedRowComesBackClaimed) {
  // This panel is made directly and owned by the test, not opened through the controller; `days`
  // refers into it. A panel of another type would make the cast throw and fail the test.
  std::unique_ptr<client::ActivityPanel> held = client::makeActivityPanel(client_.ctx(), 4);
  auto& days = dynamic_cast<client::ClaimListPanel&>(*held);
  ASSERT_TRUE(client_.pumpUntil([&] { return days.rows().size() == 3; }));
  EXPECT_EQ(days.value().text(), "2天");
  ASSERT_TRUE(days.rows()[1]->button().isVisible());
  client_.tap(days.rows()[1]->button());
  // The tap only sends the claim, so the row has to be awaited before its state text is read.
  ASSERT_TRUE(client_.pumpUntil([&] { return !days.rows()[1]->button().isVisible(); }));
  EXPECT_EQ(days.rows()[1]->state().text(), "已领取");
  // Asks through the controller, past the rows' buttons, so that a claim that is not yet due gets
  // its refusal.
  activities().request30011(3);
  EXPECT_TRUE(floated("礼包还不能领取"));
}

TEST_F(ActivitiesWorldTest, APackSoldTakesItsPriceAndItsDailyLimitHolds) {
  activities().openActivityById(0);
  auto& packs = dynamic_cast<client::LimitedPurchasePanel&>(*activities().panel(0));
  ASSERT_TRUE(client_.pumpUntil([&] { return packs.info().has_value(); }));
  EXPECT_EQ(packs.text(client::LimitedPurchasePanel::kLeft).text(), "剩余：10");
  packs.buy();
  ASSERT_TRUE(
      client_.pumpUntil([&] { return packs.text(client::LimitedPurchasePanel::kLeft).text() == "剩余：9"; }));
  // The role began with 1000 golds, so the pack cost 88. The new stock label is awaited first,
  // because until then the purchase may still be on its way.
  EXPECT_EQ(world_.entered(client_.loopbackServer().newestConnection())->golds, 912);
  // Nine packs are left and 912 golds would pay for another, so this refusal comes from the daily
  // limit alone.
  packs.buy();
  EXPECT_TRUE(floated("该限购礼包今天可购买次数已达上限"));
}

TEST_F(ActivitiesWorldTest, WateringTheTreeRipensItsFruitsAndARipeOneIsPicked) {
  activities().openActivityById(11);
  auto& tree = dynamic_cast<client::TreePane&>(*activities().panel(11));
  ASSERT_TRUE(client_.pumpUntil([&] { return tree.treeVo().has_value(); }));
  tree.tapBottle();  // a full bottle waters at once
  client_.advance(2.1);
  // One watering ripens the first fruit while the second is still growing, so the two states are
  // told apart.
  ASSERT_TRUE(client_.pumpUntil([&] { return tree.fruitState(0).text() == "可收获"; }));
  EXPECT_EQ(tree.fruitState(1).text(), "成长中");
  EXPECT_TRUE(tree.bottleLabel().isVisible());
  tree.tapFruit(0);
  ASSERT_TRUE(client_.pumpUntil([&] { return !tree.fruit(0).isVisible(); }));
  EXPECT_EQ(tree.fruitState(0).text(), "已收获");
}

}  // namespace
}  // namespace devserver
