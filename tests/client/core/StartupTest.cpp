#include <gtest/gtest.h>

#include "client/ClientContext.h"
#include "client/base/ModulesManager.h"
#include "client/core/ClientHarness.h"
#include "client/core/Runner.h"
#include "client/core/scene/MainScene.h"
#include "client/modules/login/LoginController.h"
#include "client/modules/refine/RefineController.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/turnLife/TurnLifeController.h"

namespace client::testing {
namespace {

// The ids every controller registered, counted over the controllers.
int registrations(ClientHarness& client) {
  int count = 0;
  for (BaseController* controller : client.ctx().controllers().all())
    count += static_cast<int>(controller->registeredIds().size());
  return count;
}

TEST(StartupTest, UpdateEndRegistersEveryStartupIdOnceAndRefiningAddsTwo) {
  ClientHarness client;
  client.start();
  EXPECT_EQ(client.net().registeredIdCount(), 283);
  EXPECT_EQ(registrations(client), 283);  // no id registered twice
  EXPECT_EQ(client.ctx().controllers().size(), 37u);
  EXPECT_FALSE(client.net().hasHandler(16041));
  RefineController::getInstance(client.ctx());
  EXPECT_EQ(client.net().registeredIdCount(), 285);
  EXPECT_EQ(registrations(client), 285);
  EXPECT_EQ(&RefineController::getInstance(client.ctx()), RefineController::Instance(client.ctx()));
}

TEST(StartupTest, ConstructionRunsInOrderAndEndsInTheLoginState) {
  ClientHarness client;
  client.start();
  auto lines = client.console().lines();
  auto at = [&](const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) - lines.begin();
  };
  EXPECT_LT(at("GameContrl initialization...."), at("GameNet initialization...."));
  EXPECT_LT(at("GameNet initialization...."), at("ConnectState create..."));
  EXPECT_LT(at("ConnectState create..."), at("LoginState create..."));
  EXPECT_EQ(client.ctx().gameContrl().stateName(), "Login_State");
  EXPECT_EQ(client.console().count("LoginState create..."), 1);
  // The rebirth controller's two start-up requests find no connection.
  EXPECT_EQ(client.console().count("Disconnect stop send fmt.."), 2);
  EXPECT_EQ(client.ctx().runner().priorityOf(&client.net()), 1);
  EXPECT_EQ(client.ctx().mainScene().currentBackground(), "main");
}

TEST(StartupTest, RefiningMessageBeforeTheControllerExistsIsIgnored) {
  ClientHarness client;
  client.start();
  ASSERT_TRUE(client.connectAndLogin());
  ASSERT_TRUE(client.deliver(peers::makeMessage(16041, "c", {1})));
  EXPECT_EQ(RefineController::Instance(client.ctx()), nullptr);
  EXPECT_EQ(client.console().count("handler read"), 0);
}

TEST(StartupTest, ControllersKeepTheStartupOrder) {
  ClientHarness client;
  client.start();
  auto all = client.ctx().controllers().all();
  ASSERT_EQ(all.size(), 37u);
  EXPECT_STREQ(all.front()->className(), "LoginController");
  EXPECT_STREQ(all[2]->className(), "RoleController");
  EXPECT_STREQ(all[9]->className(), "BagController");
  EXPECT_STREQ(all[10]->className(), "EquipScreens");
  EXPECT_STREQ(all[27]->className(), "TurnLifeController");
  EXPECT_STREQ(all.back()->className(), "RedPacketController");
}

}  // namespace
}  // namespace client::testing

namespace client {
namespace {

TEST(RandomSeedTest, TheSumIsReversedAndCutToSixCharacters) {
  EXPECT_DOUBLE_EQ(GameContrl::seedFromClocks(123.5, 1000), 5.3211);     // "1123.5" -> "5.3211"
  EXPECT_DOUBLE_EQ(GameContrl::seedFromClocks(40, 1700000000), 40000);   // "1700000040" -> "040000"
  EXPECT_DOUBLE_EQ(GameContrl::seedFromClocks(0.25, 1700000000), 52.0);  // "1700000000.25" -> "52.000"
}

}  // namespace
}  // namespace client
