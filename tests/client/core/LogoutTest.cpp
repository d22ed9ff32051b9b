/*
 * Checks what logging out leaves behind, both while the game is still loading and with features
 * holding data of the current role. Logout ends the game state, resets the controllers, closes the
 * recorded views, drops the connection and returns to the login state, from which a second login
 * must behave like a first one. The last two tests look at the record of open views by itself,
 * since logout uses it to close whatever is still open.
 */
#include <gtest/gtest.h>

#include "client/base/BaseView.h"
#include "client/base/ModulesManager.h"
#include "client/core/ClientHarness.h"
#include "client/core/GameContrl.h"
#include "client/core/GlobalFlags.h"
#include "client/core/ports/AlertService.h"
#include "client/core/ports/ChannelService.h"
#include "client/core/scene/MainScene.h"
#include "client/modules/arena/ArenaController.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/chat/ChatController.h"
#include "client/modules/copy/CopyController.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/login/GameStart.h"
#include "client/modules/login/LoginController.h"
#include "client/modules/login/LoginView.h"
#include "client/modules/mainUI/ActivityIconRow.h"
#include "client/modules/mainUI/MainUIController.h"
#include "client/modules/mainUI/MainUIView.h"
#include "client/modules/menu/MenuController.h"
#include "client/modules/menu/MenuView.h"
#include "client/modules/role/RoleController.h"

namespace client::testing {
namespace {

constexpr int kSomeIcon = ActivityIconRow::MAIL;

// A bare view with an empty root node. It counts its exits and still runs the base class's exit,
// so the tests can tell one close from two.
struct OpenView : BaseView {
  explicit OpenView(ClientContext& ctx) : BaseView(ctx) { setRoot(engine::Node::create()); }
  void onExit() override {
    ++exits;
    BaseView::onExit();
  }
  int exits = 0;
};

// Starts each test logged in, in the game state and with the role record received. The item list
// is not sent, so the loading bar has one report and play has not started.
class LogoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client.start();
    ASSERT_TRUE(client.connectAndLogin());
    gameContrlOf(client.ctx()).currentState().onFinish();
    ASSERT_TRUE(client.deliver(ClientHarness::roleRecord()));
  }
  ClientHarness client;
};

TEST_F(LogoutTest, DuringTheLoadingBarShowsNoGameScreenAndReturnsToLogin) {
  client.advance(1.0);
  ASSERT_NE(client.gameState().loadingView(), nullptr);
  // The pointer is taken before the logout and checked after it, so it must be this same server
  // list that is shown again, not a replacement.
  GameStart* serverList = LoginController::getInstance(client.ctx()).view()->gameStart();
  ASSERT_NE(serverList, nullptr);
  LoginController::getInstance(client.ctx()).onExit();  // as the game scene's start hides it
  ASSERT_FALSE(serverList->isShown());
  gameContrlOf(client.ctx()).logout();
  EXPECT_EQ(client.gameState().loadingView(), nullptr);
  // Through the connect state into a new login state, which shows the server list again.
  EXPECT_EQ(gameContrlOf(client.ctx()).stateName(), "Login_State");
  EXPECT_TRUE(serverList->isShown());
  // The count covers fetches made by logouts: one here, and two in the test that logs out twice.
  EXPECT_EQ(client.serverList().fetches(), 1);
  EXPECT_EQ(client.serverList().lastVersionRecordId(), 79);
  EXPECT_EQ(mainSceneOf(client.ctx()).currentBackground(), "main");
  client.advance(10.0);
  EXPECT_EQ(FightController::getInstance(client.ctx()).view(), nullptr);  // play never started
  EXPECT_TRUE(client.channel().reports().empty());
}

TEST_F(LogoutTest, ClearsThePerLoginStateAndClosesSilently) {
  auto& ctx = client.ctx();
  // The menu open on the main screen with an activity icon; the fight, chat and copy
  // features holding per-role state.
  MenuController::getInstance(ctx).onEnter();
  ASSERT_NE(MainUIController::getInstance(ctx).view(), nullptr);
  MainUIController::getInstance(ctx).view()->addActIcon(kSomeIcon);
  ASSERT_NE(MainUIController::getInstance(ctx).view()->getIcon(kSomeIcon), nullptr);
  // The values from here on are set away from what logout should leave, so each reset shows. Note
  // that `times` goes back to 1, not 0.
  FightController::getInstance(ctx).boss_cache = {3};
  FightController::getInstance(ctx).times = 2;
  ChatController::getInstance(ctx).crossChat = true;
  CopyController::getInstance(ctx).bossFight = true;
  OpenView view(ctx);
  modulesOf(ctx).addOpenList(&view);
  // Recorded twice on purpose; the view must still be closed only once.
  modulesOf(ctx).addOpenList(&view);
  globalConfigOf(ctx).LOGOUT_REQUEST_SIGN = true;
  ArenaController::getInstance(ctx).oneTimeSign = true;
  FightController::getInstance(ctx).rate = 0.5;
  // This sign was set by the role record delivered in SetUp, so the later check on it tests a real
  // change.
  ASSERT_TRUE(RoleController::getInstance(ctx).oneTimeSign);

  gameContrlOf(ctx).logout();
  EXPECT_FALSE(RoleController::getInstance(ctx).oneTimeSign);
  EXPECT_FALSE(BagController::getInstance(ctx).oneTimeSign);
  EXPECT_FALSE(ArenaController::getInstance(ctx).oneTimeSign);
  EXPECT_FALSE(ChatController::getInstance(ctx).oneTimeSign);
  EXPECT_FALSE(globalConfigOf(ctx).LOGOUT_REQUEST_SIGN);
  EXPECT_FALSE(FightController::getInstance(ctx).rate.has_value());
  // The model keeps a main role object after logout, but one with the uid "0" in place of the old
  // role.
  EXPECT_EQ(RoleController::getInstance(ctx).model.mainRole->uid, "0");
  EXPECT_EQ(view.exits, 1);
  EXPECT_TRUE(modulesOf(ctx).getAllView().empty());
  // The menu's view survives the logout and is only hidden, so it can still be asked for here.
  EXPECT_FALSE(MenuController::getInstance(ctx).view()->isShown());
  EXPECT_TRUE(FightController::getInstance(ctx).boss_cache.empty());
  EXPECT_EQ(FightController::getInstance(ctx).times, 1);
  EXPECT_FALSE(ChatController::getInstance(ctx).crossChat);
  EXPECT_FALSE(CopyController::getInstance(ctx).bossFight);
  EXPECT_EQ(MainUIController::getInstance(ctx).view()->getIcon(kSomeIcon), nullptr);
  // The closing of the socket is awaited by pumping. Only then does an empty dialog list prove
  // that the logout did not raise the reconnect question.
  ASSERT_TRUE(client.pumpUntil([&] { return client.net().game_net_id == -1; }));
  EXPECT_TRUE(client.alerts().shown().empty());
}

TEST_F(LogoutTest, TwoLogoutsEachFetchAgainAndTheNextLoginIsAFirstOne) {
  gameContrlOf(client.ctx()).logout();
  // The second logout starts from the login state, with no game running, and must still end there
  // and fetch again.
  gameContrlOf(client.ctx()).logout();
  EXPECT_EQ(client.serverList().fetches(), 2);
  EXPECT_EQ(gameContrlOf(client.ctx()).stateName(), "Login_State");
  ASSERT_TRUE(client.connectAndLogin());
  gameContrlOf(client.ctx()).currentState().onFinish();
  // The id 736 differs from the 735 of the first login, so the report at the end cannot be left
  // over from the earlier role.
  ASSERT_TRUE(client.deliver(ClientHarness::roleRecord(736)));
  ASSERT_TRUE(client.deliver(peers::makeMessage(15001, "chhhii", {2, 0, 0, 100, 0, 0})));
  // The role record counts as a first one only because logout cleared the role's sign. If it had
  // stayed set, init_num would stop at 1 and the bar would never pass 95.
  EXPECT_EQ(client.gameState().init_num, 2);
  // These three seconds must cover the 53 steps the bar needs once both reports have put it at 48.
  client.advance(0.05 * 60);
  EXPECT_NE(FightController::getInstance(client.ctx()).view(), nullptr);  // play started
  EXPECT_EQ(client.channel().reports().size(), 1u);
  EXPECT_EQ(client.channel().reports()[0].role_id, "736");
}

TEST(OpenViewRecordTest, RemoveOpenViewOnlyClosesRecordedViews) {
  ClientHarness client;
  client.start();
  OpenView recorded(client.ctx()), stranger(client.ctx());
  auto& modules = modulesOf(client.ctx());
  modules.addOpenList(&recorded);
  // A view that was never recorded is left alone, even though it is a valid view.
  modules.removeOpenView(&stranger);
  EXPECT_EQ(stranger.exits, 0);
  modules.removeOpenView(&recorded);
  EXPECT_EQ(recorded.exits, 1);
  EXPECT_TRUE(modules.getAllView().empty());
  // Removing a view also takes it off the record, so closing all afterwards must not close it a
  // second time.
  modules.closeAllView();
  EXPECT_EQ(recorded.exits, 1);
}

TEST(OpenViewRecordTest, CloseAllClosesInTheOrderTheViewsWereOpened) {
  ClientHarness client;
  client.start();
  std::vector<const BaseView*> closed;
  // Adds its own address to a shared log on exit, which makes the closing order visible across
  // several views.
  struct LoggedView : OpenView {
    LoggedView(ClientContext& ctx, std::vector<const BaseView*>& log) : OpenView(ctx), log_(log) {}
    void onExit() override {
      log_.push_back(this);
      OpenView::onExit();
    }
    std::vector<const BaseView*>& log_;
  };
  // Declared in a different order from the one they are opened in, so that construction order
  // cannot pass for opening order.
  LoggedView third(client.ctx(), closed), first(client.ctx(), closed), second(client.ctx(), closed);
  auto& modules = modulesOf(client.ctx());
  // `first` is added again after `second`. It keeps its original place and is closed once, hence
  // first, second, third.
  for (LoggedView* view : {&first, &second, &first, &third}) modules.addOpenList(view);
  modules.closeAllView();
  EXPECT_EQ(closed, (std::vector<const BaseView*>{&first, &second, &third}));
}

}  // namespace
}  // namespace client::testing
