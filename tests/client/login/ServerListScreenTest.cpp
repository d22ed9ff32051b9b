/*
 * Runs the server-list screen from the scripted answers to the point where a login either opens a
 * connection or is refused. Each test stores any remembered servers first, calls startWith(), then
 * acts on the screen and reads tabs, alerts, settings and the console. The list of socket attempts
 * is the evidence for the outcome: a refused login must leave it empty, an accepted one adds an
 * entry. Channel builds are covered by an adapter that counts its logins in place of a real SDK.
 */
#include <gtest/gtest.h>

#include "client/ClientCfg.h"
#include "client/common/CustomTabbar.h"
#include "client/common/ListView.h"
#include "client/core/BuildSettings.h"
#include "client/core/ports/RecordingAlerts.h"
#include "client/login/LoginScreenFixture.h"
#include "client/modules/loginNotice/LoginNoticeController.h"
#include "client/modules/loginNotice/LoginNoticeView.h"
#include "client/sdk/LocalSDK.h"
#include "client/utils/Message.h"
#include "client/utils/RichLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {

using testing::LoginScreenFixture;
using testing::ServerSpec;

TEST_F(LoginScreenFixture, FortyFiveServersShowTheTestGroupFirst) {
  std::vector<ServerSpec> servers{{"10001"}};
  // The size check ends the loop, giving 44 ids from 3244 down to 3201 next to the test server.
  for (int id = 3244; servers.size() < 45; --id) servers.push_back({std::to_string(id)});
  startWith(servers);
  ListView* groups = screen()->groupList();
  ASSERT_NE(groups, nullptr);
  ASSERT_EQ(groups->tab_list().size(), 4u);
  EXPECT_EQ(groups->tab_list()[0]->titleText(), "测试服");
  EXPECT_EQ(groups->tab_list()[1]->titleText(), "41-60服");
  EXPECT_EQ(groups->tab_list()[3]->titleText(), "1-20服");
  // A list this long goes into the group list, so the plain rows stay at zero; the four servers of
  // the new-install test show as four rows.
  EXPECT_EQ(screen()->rowsShown(), 0u);
}

TEST_F(LoginScreenFixture, AGroupOfThousandsOfServersMakesButtonsOnlyForThePartOnShow) {
  std::vector<ServerSpec> servers;
  // 15000 servers, sent in ascending order and all falling into a single group. The list shows
  // them newest first, so the first button belongs to 24999 and the last to 10000.
  for (int id = 10000; id < 25000; ++id) servers.push_back({std::to_string(id)});
  startWith(servers);
  ListView* groups = screen()->groupList();
  ASSERT_NE(groups, nullptr);
  ASSERT_EQ(groups->tab_list().size(), 1u);
  ASSERT_EQ(groups->tabtype(), 1);
  EXPECT_GT(groups->item_list().size(), 0u);
  EXPECT_LE(groups->item_list().size(), 200u);
  EXPECT_EQ(groups->firstItem(), 0u);
  // rfind() with position 0 only matches at the start, so this checks the prefix and leaves room
  // for a state caption after the name.
  EXPECT_EQ(groups->item_list()[0]->titleText().rfind("S24999", 0), 0u);

  screen()->scroll()->jumpToBottom();
  EXPECT_LE(groups->item_list().size(), 200u);
  // Buttons that scrolled out of the window must not stay behind as children of the block.
  EXPECT_EQ(groups->itemBlock().childCount(), groups->item_list().size());
  // The index of the first button plus the number of buttons reaches the end of the list, so the
  // window stops at the last server and not short of it.
  EXPECT_EQ(groups->firstItem() + groups->item_list().size(), servers.size());
  EXPECT_EQ(groups->item_list().back()->titleText().rfind("S10000", 0), 0u);
}

TEST_F(LoginScreenFixture, NewInstallFillsTheTabsInCandidateOrder) {
  // The states decide the order: 3 fills tab one, 2 tab two and 6 tab three. Server 8 in state 1
  // gets a row in the list but no tab, and the first tab's server is the chosen one.
  startWith({{"9", 6}, {"8", 1}, {"7", 3}, {"6", 2}});
  EXPECT_EQ(screen()->rowsShown(), 4u);
  EXPECT_EQ(screen()->tabNames().at(1), "S7（新服）");
  EXPECT_EQ(screen()->tabNames().at(2), "S6（推荐）");
  EXPECT_EQ(screen()->tabNames().at(3), "S9（即将开启）");
  EXPECT_EQ(screen()->chosenId(), "7");
}

// Fewer than three candidates: the slot left without a server shows no empty box, and the full
// list's current-server entry names the server the first slot took.
TEST_F(LoginScreenFixture, NewInstallWithTwoCandidatesShowsTwoTabsAndTheChosenServerAsCurrent) {
  // Server 9 in state 1 is no candidate, so 8 (state 3) and 7 (state 2) take the first two slots
  // and the third stays empty.
  startWith({{"9", 1}, {"8", 3}, {"7", 2}});
  EXPECT_EQ(screen()->chosenId(), "8");
  EXPECT_TRUE(screen()->tabbar()->tab(1)->isVisible());
  EXPECT_TRUE(screen()->tabbar()->tab(2)->isVisible());
  EXPECT_FALSE(screen()->tabbar()->tab(3)->isVisible());
  // The cast gives null both for an unknown name and for a child that is not a button, so the
  // assertion covers both.
  auto current = std::dynamic_pointer_cast<engine::Button>(screen()->listPanel()->childByName("current"));
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->titleText(), "S8（新服）");
}

TEST_F(LoginScreenFixture, LoginOnSlotThreeStoresItFirstAndTypedAccountSetsTheChannel) {
  // The slots are stored before startWith() so that the screen opens with 8, 7 and 6 on its tabs,
  // and tab three means server 6.
  settings_.setText("last_login_server1", "8");
  settings_.setText("last_login_server2", "7");
  settings_.setText("last_login_server3", "6");
  // Only server 6 has an address of its own, so the host and port checks below prove that the
  // chosen server was used and not the first one.
  startWith({{"8"}, {"7"}, {"6", 1, "10.1.2.3:9001"}});
  screen()->tabbar()->changeIndex(3);
  EXPECT_EQ(screen()->chosenId(), "6");
  screen()->accountBox().setText("tester?2001");
  screen()->login();
  // The slots go from 8, 7, 6 to 6, 8, 7: the server logged in to comes first and the other two
  // move back one place.
  EXPECT_EQ(settings_.getText("last_login_server1"), "6");
  EXPECT_EQ(settings_.getText("last_login_server2"), "8");
  EXPECT_EQ(settings_.getText("last_login_server3"), "7");
  EXPECT_EQ(settings_.getText("last_login_account"), "tester");
  // "tester?2001" is split at the question mark: the left part becomes the account, the right part
  // replaces the build's channel.
  EXPECT_EQ(cfgOf(ctx()).account_id, "tester");
  EXPECT_EQ(buildOf(ctx()).VARNOLT_SDK_CHANNEL_ID, 2001);
  EXPECT_EQ(cfgOf(ctx()).host, "10.1.2.3");
  EXPECT_EQ(cfgOf(ctx()).port, 9001);
  EXPECT_EQ(cfgOf(ctx()).server_id, "6");
  ASSERT_EQ(sockets_.attempts.size(), 1u);
  // The account box is only for the development channel, which this run has left.
  screen()->onEnter();
  EXPECT_FALSE(screen()->accountBox().isVisible());
}

TEST_F(LoginScreenFixture, ServerOpeningLaterShowsItsTimeAndDoesNotConnect) {
  settings_.setText("last_login_server1", "9");
  startWith({{"9", 6}, {"8", 1}});
  screen()->login();
  ASSERT_NE(recordedAlertsOf(ctx()), nullptr);
  ASSERT_EQ(recordedAlertsOf(ctx())->shown().size(), 1u);
  // The sentence is put together from the server's name and the open_time that the fixture gives
  // each server.
  EXPECT_EQ(recordedAlertsOf(ctx())->shown()[0].text, "S9 将于10月1日开启，敬请期待！");
  EXPECT_TRUE(sockets_.attempts.empty());
}

TEST_F(LoginScreenFixture, ServerWithoutUsableAddressIsNotSelectable) {
  settings_.setText("last_login_server1", "9");
  // "nohost" has no port and 70000 is above 65535, so both addresses fail to parse.
  startWith({{"9", 1, "nohost"}, {"8", 1, "127.0.0.1:70000"}});
  screen()->login();
  screen()->chooseServer("8");
  EXPECT_TRUE(sockets_.attempts.empty());
  // Refusing server 8 must leave the earlier choice in place, even though server 9 cannot be used
  // either.
  EXPECT_EQ(screen()->chosenId(), "9");
  EXPECT_TRUE(console_.contains("server 9 has no usable address"));
  EXPECT_TRUE(console_.contains("server 8 has no usable address"));
}

TEST_F(LoginScreenFixture, NoticeStripAndVersion) {
  startWith({{"8"}}, {{"new", "[image=x.png][/image]更新"}});
  auto strip = screen()->root()->findByPath("main/#57");
  ASSERT_TRUE(strip);
  EXPECT_TRUE(strip->isVisible());
  // The strip is a plain label, so markup in the "new" text appears letter by letter and opens no
  // image.
  EXPECT_EQ(screen()->root()->findAs<engine::Label>("main/#57/#58")->text(), "[image=x.png][/image]更新");
  EXPECT_EQ(screen()->root()->findAs<engine::Label>("#20")->text(), "Ver.1.0.000");
}

TEST_F(LoginScreenFixture, LoginNoticeRendersOnceWithItsMarkup) {
  startWith({{"8"}}, {{"content1", "[a24][c6]公告[c6][a24][n]"}});
  auto& notices = LoginNoticeController::getInstance(ctx());
  notices.onEnter();
  ASSERT_NE(notices.view(), nullptr);
  ASSERT_EQ(notices.view()->lineCount(), 1);
  // rich_list() is keyed from 1, so at(1) is the first line.
  EXPECT_EQ(notices.view()->rich_list().at(1)->labelString(),
            "[fontColor=ff0000 fontSize=24]公告[/fontColor]");
  EXPECT_EQ(notices.view()->scroll()->innerContainerSize().height, 782);
  notices.onExit();
  EXPECT_FALSE(notices.view()->isShown());
  // Entering again shows the same view; a line count still at 1 proves that the notice was not
  // appended a second time.
  notices.onEnter();
  EXPECT_TRUE(notices.view()->isShown());
  EXPECT_EQ(notices.view()->lineCount(), 1);
}

}  // namespace
}  // namespace client

namespace client {
namespace {

// A channel adapter that only counts its logins.
class CountingAdapter : public LocalSDK {
 public:
  CountingAdapter(ClientContext& ctx, int& logins) : LocalSDK(ctx), logins_(logins) {}
  // The base interface returns a reference, so the name has to live in a member and not in a
  // temporary.
  const std::string& name() const override { return name_; }
  void login() override { ++logins_; }

 private:
  // The counter belongs to the test, which can still read it after the client has taken ownership
  // of the adapter.
  int& logins_;
  std::string name_ = "SingleSDK";
};

TEST_F(LoginScreenFixture, ChannelBuildPressesLoginByItselfWithFirstLoginSet) {
  int logins = 0;
  // startWith() copies the channel and platform into the client's settings, so both must be set
  // before it.
  channelId = 7;
  platformCode = kPlatformAndroid;
  require.add("SingleSDK",
              [&logins](ClientContext& c) { return std::make_unique<CountingAdapter>(c, logins); });
  startWith({{"8"}});
  EXPECT_FALSE(screen()->accountBox().isVisible());
  // After 0.6 seconds nothing has been pressed and after 0.8 in all the login has run once, so the
  // delay lies between the two.
  advance(0.6);
  EXPECT_EQ(logins, 0);
  advance(0.2);
  EXPECT_EQ(logins, 1);
  EXPECT_TRUE(LoginController::getInstance(ctx()).first_login);
  // The adapter's login() only counts and reports no account back, so no connection may start.
  EXPECT_TRUE(sockets_.attempts.empty());
  EXPECT_EQ(cfgOf(ctx()).account_id, "");  // the account box belongs to the development channel
}

TEST_F(LoginScreenFixture, MaintenanceShowsTheNoticeAssertOrTheDefault) {
  settings_.setText("last_login_server1", "8");
  // States 4 and 8 both count as maintenance, and the notice's "assert" text replaces the usual
  // message for each. Server 8 is refused on login, 7 already when chosen, which gives two alerts
  // and leaves 8 selected.
  startWith({{"8", 4}, {"7", 8}}, {{"assert", "例行维护"}});
  screen()->login();
  screen()->chooseServer("7");
  ASSERT_EQ(recordedAlertsOf(ctx())->shown().size(), 2u);
  EXPECT_EQ(recordedAlertsOf(ctx())->shown()[0].text, "例行维护");
  EXPECT_EQ(recordedAlertsOf(ctx())->shown()[1].text, "例行维护");
  EXPECT_EQ(screen()->chosenId(), "8");
  EXPECT_TRUE(sockets_.attempts.empty());
}

TEST_F(LoginScreenFixture, AnEmptyAccountBoxSaysSoAndConnectsNothing) {
  settings_.setText("last_login_server1", "8");
  startWith({{"8"}, {"7"}});
  // "?2001" has a channel but nothing before the question mark, so it must be refused just like an
  // empty box.
  for (const char* typed : {"", "?2001"}) {
    screen()->accountBox().setText(typed);
    screen()->login();
    advance(0.5);
    EXPECT_TRUE(sockets_.attempts.empty()) << typed;
    Message* messages = LoginWidgets::of(ctx()).messages();
    ASSERT_NE(messages, nullptr);
    ASSERT_FALSE(messages->label_list().empty()) << typed;
    // The newest message is read from the back, as the first pass may have left its own label in
    // the list.
    EXPECT_EQ(messages->label_list().back()->text(), "请先输入账号！");
  }
  EXPECT_EQ(buildOf(ctx()).VARNOLT_SDK_CHANNEL_ID, 11111);  // nothing of the refused login was kept
  EXPECT_EQ(settings_.getText("last_login_account"), "");
}

TEST_F(LoginScreenFixture, EmptyListAsksToChooseAServer) {
  // An empty list leaves no server to log in to; the message panel existing at all is the sign
  // that the player was told.
  startWith({});
  screen()->login();
  EXPECT_TRUE(sockets_.attempts.empty());
  EXPECT_NE(LoginWidgets::of(ctx()).messages(), nullptr);
}

}  // namespace
}  // namespace client
