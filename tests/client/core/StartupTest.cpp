/*
 * Checks what a started client holds: which controllers exist and in what order, how many message
 * ids they registered, which state and panel are up, and what happens to a message whose
 * controller isn't made yet. Each StartupTest builds its own ClientHarness and calls start()
 * before it looks at anything. The expected controller list is read out of ModulesManager.cpp
 * while the tests run, so the source tree must be there. The last test needs no client and checks
 * the arithmetic of GameContrl::seedFromClocks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "client/base/Controller.h"
#include "client/base/ModulesManager.h"
#include "client/core/ClientHarness.h"
#include "client/core/GameContrl.h"
#include "client/core/Runner.h"
#include "client/core/scene/MainScene.h"
#include "client/modules/login/GameStart.h"
#include "client/modules/login/LoginController.h"
#include "client/modules/login/LoginView.h"
#include "client/modules/refine/RefineController.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/turnLife/TurnLifeController.h"

namespace client::testing {
namespace {

// The ids every controller registered, counted over the controllers.
int registrations(ClientHarness& client) {
  int count = 0;
  for (BaseController* controller : controllerRegistryOf(client.ctx()).all())
    count += static_cast<int>(controller->registeredIds().size());
  return count;
}

// The controllers the module list makes at start, in its order.
std::vector<std::string> moduleList() {
  // The resource folder's parent is the source root. CLIENT_SOURCE_RES_DIR must not end in a
  // slash, or parent_path() would drop only that slash.
  const std::filesystem::path root = std::filesystem::path(CLIENT_SOURCE_RES_DIR).parent_path();
  std::ifstream in(root / "src" / "client" / "modules" / "ModulesManager.cpp");
  std::stringstream text;
  text << in.rdbuf();
  const std::string source = text.str();
  // If the file can't be read or the function is renamed, find gives npos and substr throws
  // std::out_of_range, so the test fails instead of comparing with an empty list. The body ends at
  // the first closing brace in column zero, so nested blocks must stay indented.
  const std::size_t from = source.find("void ModulesManager::createControllers()");
  const std::string body = source.substr(from, source.find("\n}", from) - from);
  std::vector<std::string> names;
  const std::string call = "::getInstance(ctx_);";
  for (std::size_t at = body.find(call); at != std::string::npos; at = body.find(call, at + call.size())) {
    // Goes back from the call to the nearest space or line break. In "
    // LoginController::getInstance(ctx_);" the call is at 17 and the name starts at 2.
    const std::size_t start = body.find_last_of(" \n", at) + 1;
    names.push_back(body.substr(start, at - start));
  }
  return names;
}

TEST(StartupTest, UpdateEndRegistersEveryStartupIdOnceAndRefiningIsMadeOnFirstUse) {
  ClientHarness client;
  client.start();
  const int startup = client.net().registeredIdCount();
  EXPECT_GT(startup, 0);
  EXPECT_EQ(registrations(client), startup);  // no id registered twice
  EXPECT_EQ(controllerRegistryOf(client.ctx()).size(), moduleList().size());
  EXPECT_FALSE(client.net().hasHandler(16041));
  // Instance() only looks, while getInstance() makes the controller. The checks for its absence
  // must therefore come before the first getInstance call.
  EXPECT_EQ(RefineController::Instance(client.ctx()), nullptr);
  RefineController::getInstance(client.ctx());
  // Refining's making registers its two answers, once.
  EXPECT_TRUE(client.net().hasHandler(16041));
  EXPECT_EQ(client.net().registeredIdCount(), startup + 2);
  EXPECT_EQ(registrations(client), startup + 2);
  EXPECT_EQ(&RefineController::getInstance(client.ctx()), RefineController::Instance(client.ctx()));
}

TEST(StartupTest, ConstructionRunsInOrderAndEndsInTheLoginState) {
  ClientHarness client;
  client.start();
  auto lines = client.console().lines();
  // Gives the index of the first matching line, or lines.size() when there is none.
  auto at = [&](const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) - lines.begin();
  };
  EXPECT_LT(at("GameContrl initialization...."), at("GameNet initialization...."));
  EXPECT_LT(at("GameNet initialization...."), at("ConnectState create..."));
  EXPECT_LT(at("ConnectState create..."), at("LoginState create..."));
  EXPECT_EQ(gameContrlOf(client.ctx()).stateName(), "Login_State");
  // The login state shows the build's first panel, the server list.
  ASSERT_NE(LoginController::getInstance(client.ctx()).view(), nullptr);
  ASSERT_NE(LoginController::getInstance(client.ctx()).view()->gameStart(), nullptr);
  EXPECT_TRUE(LoginController::getInstance(client.ctx()).view()->gameStart()->isShown());
  EXPECT_EQ(runnerOf(client.ctx()).priorityOf(&client.net()), 1);
  EXPECT_EQ(mainSceneOf(client.ctx()).currentBackground(), "main");
  // The rebirth controller's two start-up requests find no connection: dropped, not sent later.
  ASSERT_TRUE(client.connectAndLogin());
  EXPECT_TRUE(client.client().sent(55001).empty());
  EXPECT_TRUE(client.client().sent(55101).empty());
}

TEST(StartupTest, RefiningMessageBeforeTheControllerExistsIsIgnored) {
  ClientHarness client;
  client.start();
  ASSERT_TRUE(client.connectAndLogin());
  // Id 16041 gets its handler only when RefineController is made, so here it arrives with none,
  // and its arrival must not make the controller either.
  ASSERT_TRUE(client.deliver(peers::makeMessage(16041, "c", {1})));
  EXPECT_EQ(RefineController::Instance(client.ctx()), nullptr);
  EXPECT_EQ(client.console().count("handler read"), 0);
}

TEST(StartupTest, ControllersKeepTheStartupOrder) {
  ClientHarness client;
  client.start();
  auto all = controllerRegistryOf(client.ctx()).all();
  std::vector<std::string> made;
  for (BaseController* controller : all) made.push_back(controller->className());
  EXPECT_EQ(made, moduleList());
  // Guards the fixed indexes below, the highest of which is 27.
  ASSERT_GT(all.size(), 27u);
  // These fixed places don't depend on the parsed source: a reordered module list would still
  // match itself above, but fails here.
  EXPECT_STREQ(all.front()->className(), "LoginController");
  EXPECT_STREQ(all[2]->className(), "RoleController");
  EXPECT_STREQ(all[9]->className(), "BagController");
  EXPECT_STREQ(all[10]->className(), "EquipScreens");
  EXPECT_STREQ(all[27]->className(), "TurnLifeController");
}

}  // namespace
}  // namespace client::testing

namespace client {
namespace {

// Reversing comes before cutting: cutting "1700000040" first would leave "170000", which reverses
// to 71 instead of 40000. The leading zero of "040000" is lost when the text becomes a number.
TEST(RandomSeedTest, TheSumIsReversedAndCutToSixCharacters) {
  EXPECT_DOUBLE_EQ(GameContrl::seedFromClocks(123.5, 1000), 5.3211);     // "1123.5" -> "5.3211"
  EXPECT_DOUBLE_EQ(GameContrl::seedFromClocks(40, 1700000000), 40000);   // "1700000040" -> "040000"
  EXPECT_DOUBLE_EQ(GameContrl::seedFromClocks(0.25, 1700000000), 52.0);  // "1700000000.25" -> "52.000"
}

}  // namespace
}  // namespace client
