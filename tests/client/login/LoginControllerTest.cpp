/*
 * Plays the server's side of the login against a started client and checks what the client sends,
 * which panel or alert it shows and when it connects again. The tests log in with connectAndLogin,
 * hand in answers with deliver and read back what the server received. The plain path runs from
 * the head (10000) to a role list (10002) or a creation (10003), then to the enter request (10004)
 * and the game state. Some reactions wait for a later frame or a timer, so those tests move the
 * clock with advance before they look.
 */
#include <gtest/gtest.h>

#include "client/core/net/GameNet.h"
#include "client/login/LoginFixture.h"
#include "client/modules/login/CreateRole.h"
#include "client/modules/login/SelectRole.h"
#include "client/modules/role/RoleController.h"
#include "engine/scene/Director.h"

namespace client {
namespace {

using testing::LoginFixture;

TEST_F(LoginFixture, SendsASignedAccountLoginAndKeepsItsValuesOffTheConsole) {
  // Read before the login, because the client stamps the message while logging in; the check below
  // allows two seconds between the two.
  long long now = static_cast<long long>(clockSecondsOf(client.ctx()));
  ASSERT_TRUE(client.connectAndLogin());
  auto sent = client.server().received();
  ASSERT_FALSE(sent.empty());
  platform::Fields fields = sent.back().fields("ishs");
  EXPECT_EQ(fields[1].asText(), "tester");
  EXPECT_EQ(fields[2].asInt(), 11111);
  // The signature is the MD5 of account, number, time and key joined without separators. With time
  // 1000 the hashed text is "tester111111000" followed by the key.
  std::string expected = platform::md5Hex("tester11111" + std::to_string(fields[0].asInt()) +
                                          LoginController::kDefaultSigningKey);
  EXPECT_EQ(fields[3].asText(), expected);
  EXPECT_NEAR(static_cast<double>(fields[0].asInt()), static_cast<double>(now), 2);
  ASSERT_TRUE(
      client.deliver(platform::recordMessage<10100>(LoginTokenAnswer{{7, 0, 0}, "acct-99", "secret-token"})));
  EXPECT_EQ(cfgOf(client.ctx()).access_token, "secret-token");
  // The console is read only after the token answer, so lines written while handling that answer
  // are covered as well as those from the login.
  for (const std::string& line : client.console().lines()) {
    EXPECT_EQ(line.find("tester"), std::string::npos) << line;
    EXPECT_EQ(line.find(expected), std::string::npos) << line;
    EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;
  }
}

TEST_F(LoginFixture, RoleListInOrderThenSignedEnterEntersTheGame) {
  ASSERT_TRUE(client.connectAndLogin());
  ASSERT_TRUE(client.deliver(head(7)));
  ASSERT_TRUE(client.server().waitForMessage(10002));
  // The turn outranks the level: role 12 with turn 1 and level 1 must come before role 11 with
  // turn 0 and level 99, although the server lists it second.
  ASSERT_TRUE(client.deliver(roles({{11, "低", 1, 0, 99}, {12, "高", 2, 1, 1}})));
  SelectRole* panel = login().view()->selectRolePanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->isShown());
  ASSERT_EQ(panel->scroll()->innerContainer().childCount(), 2u);
  EXPECT_EQ(panel->rows()[0]->findAs<engine::Label>("name")->text(), "高");
  EXPECT_EQ(panel->rows()[0]->findAs<engine::Label>("level")->text(), "1转1级");
  EXPECT_EQ(panel->rows()[1]->findAs<engine::Label>("level")->text(), "Lv.99");

  // The enter request signs the role id, the time and the key in the same joined way, so the check
  // takes the time from the message itself.
  login().request10004(12);
  auto enter = client.server().expectMessage(10004, "iis");
  ASSERT_TRUE(enter);
  EXPECT_EQ((*enter)[0].asInt(), 12);
  EXPECT_EQ((*enter)[2].asText(), platform::md5Hex("12" + std::to_string((*enter)[1].asInt()) +
                                                   LoginController::kDefaultSigningKey));
  // Result 1 accepts the role. The panel must then be hidden and also emptied, so no row is left
  // in its scroll area.
  ASSERT_TRUE(client.deliver(result(10004, 1)));
  EXPECT_EQ(gameContrlOf(client.ctx()).stateName(), "Game_State");
  EXPECT_FALSE(panel->isShown());
  EXPECT_EQ(panel->scroll()->innerContainer().childCount(), 0u);
}

TEST_F(LoginFixture, OneRoleEntersAtOnceAndShorterListLeavesNoRow) {
  ASSERT_TRUE(client.connectAndLogin());
  // A list with a single role skips the choice: the enter request goes out and the selection panel
  // is not even created.
  ASSERT_TRUE(client.deliver(roles({{5, "独", 1, 0, 3}})));
  auto enter = client.server().expectMessage(10004, "iis");
  ASSERT_TRUE(enter);
  EXPECT_EQ((*enter)[0].asInt(), 5);
  EXPECT_EQ(login().view()->selectRolePanel(), nullptr);
  // Three rows are put in first so that the empty list has something to remove.
  ASSERT_TRUE(client.deliver(roles({{1, "a", 1, 0, 1}, {2, "b", 1, 0, 2}, {3, "c", 1, 0, 3}})));
  ASSERT_TRUE(client.deliver(roles({})));
  EXPECT_EQ(login().view()->selectRolePanel()->scroll()->innerContainer().childCount(), 0u);
}

TEST_F(LoginFixture, ThreeRefusalsLoginLoginThenLogout) {
  ASSERT_TRUE(client.connectAndLogin());
  // Both counters are taken after the first login, so the checks below count only what the
  // refusals cause.
  int before = connects();
  int fetches = client.serverList().fetches();
  ASSERT_TRUE(client.deliver(head(-1)));
  client.advance(0.05);
  EXPECT_EQ(connects(), before + 1);
  // One login has been sent so far, so this waits for the second. The next head must not come
  // earlier, because a head that no login waits for is ignored.
  ASSERT_TRUE(reconnected(1));
  ASSERT_TRUE(client.deliver(head(-1)));
  client.advance(0.05);
  EXPECT_EQ(connects(), before + 2);
  ASSERT_TRUE(reconnected(2));
  // The first two refusals each led to a new connect. The third leads to a logout instead, so the
  // connect count stays at before + 2 while check_times stands at 2.
  ASSERT_TRUE(client.deliver(head(-1)));
  client.advance(0.05);
  EXPECT_EQ(connects(), before + 2);
  EXPECT_EQ(client.serverList().fetches(), fetches + 1);  // the logout fetched the list again
  EXPECT_EQ(login().check_times, 2);
  std::vector<std::string> texts = floatingTexts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0], "登录失败，请重新登录");
}

TEST_F(LoginFixture, RefusedEnterLogsOutAndLogsInNextFrame) {
  ASSERT_TRUE(client.connectAndLogin());
  int before = connects();
  int fetches = client.serverList().fetches();
  // A refused enter logs out during the delivery itself, which fetches the server list at once;
  // only the new connect is left for the next frame.
  ASSERT_TRUE(client.deliver(result(10004, 0)));
  EXPECT_EQ(client.serverList().fetches(), fetches + 1);
  EXPECT_EQ(connects(), before);  // the retry waits for the next frame
  client.advance(0.05);
  EXPECT_EQ(connects(), before + 1);
  EXPECT_EQ(login().check_times, 2);
}

TEST_F(LoginFixture, KickOutShowsTheReasonWithoutReconnectQuestion) {
  ASSERT_TRUE(client.connectAndLogin());
  ASSERT_TRUE(client.deliver(platform::recordMessage(KickRecord{1, 1})));
  EXPECT_FALSE(client.net().network_alert);
  ASSERT_EQ(client.alerts().shown().size(), 1u);
  EXPECT_EQ(client.alerts().shown()[0].text, "您的账号在别处登录");
  EXPECT_TRUE(client.alerts().shown()[0].confirmOnly);
  // A closed line normally raises the reconnect question. With network_alert off after the kick,
  // the alert count must stay at 1.
  client.server().close(client.server().newestConnection());
  ASSERT_TRUE(client.pumpUntil([&] { return !client.net().is_game_connected; }));
  client.advance(0.1);
  EXPECT_EQ(client.alerts().shown().size(), 1u);
  // Confirming the kick switches network_alert back on and asks the client to quit.
  ASSERT_TRUE(client.alerts().confirmLast());
  EXPECT_TRUE(client.net().network_alert);
  EXPECT_TRUE(client.ctx().quitRequested());
}

TEST_F(LoginFixture, ReconnectEntersTheHeldRoleAndAsksForTheRecord) {
  ASSERT_TRUE(client.connectAndLogin());
  // The role record gives the client a role to hold. On a reconnect the head then leads straight
  // to 10004 with id 735, without asking for the role list.
  ASSERT_TRUE(client.deliver(client.roleRecord(735)));
  client.server().clearReceived();
  client.net().is_reconnect = true;
  ASSERT_TRUE(client.deliver(head(3)));
  auto enter = client.server().expectMessage(10004, "iis");
  ASSERT_TRUE(enter);
  EXPECT_EQ((*enter)[0].asInt(), 735);
  // Taken before the enter answer, because on a reconnect a successful enter keeps the current
  // state and requests 13001 instead.
  std::string state = gameContrlOf(client.ctx()).stateName();
  ASSERT_TRUE(client.deliver(result(10004, 1)));
  EXPECT_TRUE(client.server().waitForMessage(13001));
  EXPECT_EQ(gameContrlOf(client.ctx()).stateName(), state);
  for (const auto& message : client.server().received()) EXPECT_NE(message.messageId, 10002);
}

TEST_F(LoginFixture, ServerFullReconnectsWhenLeftAlone) {
  ASSERT_TRUE(client.connectAndLogin());
  int fetches = client.serverList().fetches();
  ASSERT_TRUE(client.deliver(head(-2)));
  ASSERT_EQ(client.alerts().shown().size(), 1u);
  EXPECT_EQ(client.alerts().shown()[0].text, "服务器爆满，请耐心等待");
  // Nobody confirms the alert, so the client acts by itself after about 15 seconds: nothing at
  // 14.9, and the list is fetched by 15.1.
  client.advance(14.9);
  EXPECT_EQ(client.serverList().fetches(), fetches);
  client.advance(0.2);
  EXPECT_EQ(client.serverList().fetches(), fetches + 1);
  EXPECT_EQ(login().check_times, 1);
}

TEST_F(LoginFixture, ChannelAnswerWithBrokenJsonStoresTheAccountOnly) {
  ASSERT_TRUE(client.connectAndLogin());
  // The tails fail in different ways: no JSON at all, content that is no object, a missing
  // access_token, and an array at the top. The account id is a separate field, so it is stored
  // regardless.
  for (const char* tail : {"not json", "{\"content\":5}", "{\"content\":{\"user_id\":1}}", "[1]"}) {
    ASSERT_TRUE(client.deliver(platform::recordMessage<10193>(LoginJsonAnswer{{7, 0, 0}, "acc-1", tail})))
        << tail;
    EXPECT_EQ(cfgOf(client.ctx()).account_id, "acc-1");
  }
  // This message ends after two values, before the account id and the tail; the client must get
  // through reading it.
  platform::MessageWriter truncated(10101);
  truncated.writeFmt("ic", {7, 0});
  ASSERT_TRUE(client.deliver(truncated));
}

TEST_F(LoginFixture, CreationSendsTheFieldsAndARefusalKeepsJobAndName) {
  ASSERT_TRUE(client.connectAndLogin());
  ASSERT_TRUE(client.deliver(head(0)));
  CreateRole* panel = login().view()->createRolePanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->isShown());
  panel->changeRole(3);
  const auto& women = LoginWidgets::of(client.ctx()).names().NameWoman();
  const auto& family = LoginWidgets::of(client.ctx()).names().NameCommon();
  std::string name = panel->name();
  bool fromWomen = false;
  // The name is a surname directly followed by a given name. One surname can be the beginning of
  // another, so the search goes on after the first one that fits.
  for (const auto& surname : family) {
    if (name.rfind(surname, 0) != 0) continue;
    for (const auto& given : women) fromWomen = fromWomen || name == surname + given;
  }
  EXPECT_TRUE(fromWomen) << name;
  // The first create has an empty name; the request read below must carry the name from the
  // second.
  panel->nameBox().setText("");
  panel->create();
  panel->nameBox().setText("小青");
  panel->create();
  auto sent = client.server().expectMessage(10003, "ccsshss");
  ASSERT_TRUE(sent);
  EXPECT_EQ((*sent)[0].asInt(), 3);
  EXPECT_EQ((*sent)[1].asInt(), 2);
  EXPECT_EQ((*sent)[2].asText(), "小青");
  EXPECT_EQ((*sent)[3].asText(), "11111");
  EXPECT_EQ((*sent)[4].asInt(), 11111);
  EXPECT_EQ((*sent)[6].asText(), infoOf(client.ctx()).platform);
  // Code 4 refuses the name. The panel stays open with job and name untouched so the player can
  // change just the name, and no enter request may follow.
  ASSERT_TRUE(client.deliver(platform::recordMessage(CreateRoleAnswer{4, 0})));
  EXPECT_EQ(floatingTexts(), std::vector<std::string>{"名字已存在"});
  EXPECT_TRUE(panel->isShown());
  EXPECT_EQ(panel->job(), 3);
  EXPECT_EQ(panel->name(), "小青");
  for (const auto& message : client.server().received()) EXPECT_NE(message.messageId, 10004);
}

TEST_F(LoginFixture, CreatedRoleIsReportedAndEntered) {
  ASSERT_TRUE(client.connectAndLogin());
  // Set by hand so that the report to the channel has a server name to show; it comes back in the
  // console line checked below.
  cfgOf(client.ctx()).server_id = "3";
  cfgOf(client.ctx()).server_name = "一区";
  // Code 1 accepts the creation, and the id in the same answer, 901, is the role the client enters
  // with.
  ASSERT_TRUE(client.deliver(platform::recordMessage(CreateRoleAnswer{1, 901})));
  auto enter = client.server().expectMessage(10004, "iis");
  ASSERT_TRUE(enter);
  EXPECT_EQ((*enter)[0].asInt(), 901);
  EXPECT_TRUE(client.console().contains("uploadUserInfo 1 2"));
  EXPECT_TRUE(client.console().contains("uploadUserInfo 3 一区"));
  EXPECT_TRUE(client.console().contains("uploadUserInfo 5 "));
}

TEST_F(LoginFixture, CreatePanelJobsWrapAndTheNameBoxTakesSixCharacters) {
  ASSERT_TRUE(client.connectAndLogin());
  ASSERT_TRUE(client.deliver(head(0)));
  CreateRole& panel = *login().view()->createRolePanel();
  // The jobs run from 1 to 3 in a ring: going back from 1 gives 3, and going on from 3 gives 1.
  // The light box follows the chosen job.
  panel.changeRole(1);
  panel.previousJob();
  EXPECT_EQ(panel.job(), 3);
  panel.nextJob();
  EXPECT_EQ(panel.job(), 1);
  EXPECT_TRUE(panel.root()->findByPath("Image_1/lightbox")->isVisible());
  EXPECT_FALSE(panel.root()->findByPath("Image_2/lightbox")->isVisible());
  // The box already holds a generated name, which would use up part of the six places. Seven
  // characters are typed and the last is dropped; the limit counts characters, not bytes, since
  // these take three bytes each in UTF-8.
  panel.nameBox().setText("");
  panel.nameBox().focus();
  client.director().typeText("一二三四五六七");
  client.advance(0.1);
  EXPECT_EQ(panel.name(), "一二三四五六");
}

}  // namespace
}  // namespace client

#include "client/ClientContext.h"
#include "client/common/Alert.h"
#include "client/core/ports/AlertService.h"

namespace client {
namespace {

TEST_F(LoginFixture, NoRoleShowsFirstOpenTipOneBeforeCreation) {
  // The shared widgets go in before the login so that the alert raised by the head appears in the
  // real alert widget, which must show together with the creation panel.
  client.ctx().installSharedWidgets();
  ASSERT_TRUE(client.connectAndLogin());
  ASSERT_TRUE(client.deliver(head(0)));
  EXPECT_TRUE(alertOf(client.ctx()).isShowing());
  EXPECT_TRUE(login().view()->createRolePanel()->isShown());
}

}  // namespace
}  // namespace client
