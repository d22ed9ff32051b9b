/*
 * Drives the adapter's account calls over scripted HTTP and checks both directions: the form
 * fields and signs that go out, and the account settings, login events and messages that the
 * answers change. A test calls a store() method, reads the last form posted to that path, then
 * scripts an answer and advances the clock, which is when the answer takes effect. The fixture
 * collects the ids of the login events in fired. The later tests go on from a held ticket to the
 * socket connection and the login message.
 */
#include <map>

#include "client/ClientCfg.h"
#include "client/base/BaseView.h"
#include "client/core/BuildSettings.h"
#include "client/modules/login/LoginController.h"
#include "client/modules/login/LoginEventType.h"
#include "client/modules/login/LoginView.h"
#include "client/sdk/appstore/AccountSigns.h"
#include "client/sdk/appstore/AppStoreDefaults.h"
#include "client/sdk/appstore/AppStoreFixture.h"
#include "client/utils/StringUtils.h"
#include "platform/crypto/Digest.h"
#include "tools/peers/http/FormFields.h"

namespace client::testing {
namespace {

const std::string kHost = appstore::kDefaultAccountHost;

class AccountServiceTest : public AppStoreTest {
 protected:
  AccountServiceTest() {
    // Walks the ids from the first event to the last, so it relies on them being consecutive. An
    // event numbered outside this range would not show up in fired.
    for (int id = LoginEventType::ONEKEY_REGISTER.id; id <= LoginEventType::BIND_SUCCESS.id; ++id) {
      LoginController::getInstance(ctx()).eventDispatcher.Bind(
          id, [this, id](const EventArgs&) { fired.push_back(id); });
    }
  }
  // Gives the newest form when a path was used more than once, and an empty map when nothing was
  // sent, so a missing request shows up as failed field checks and not as a crash.
  std::map<std::string, std::string> lastForm(const std::string& path) {
    auto sent = http.requestsTo(kHost + path);
    if (sent.empty()) return {};
    return peers::decodeFormFields(sent.back().body);
  }
  // The body is optional: std::nullopt plays an answer that has no body. The default step of
  // advance() then delivers it.
  void answer(const std::string& path, platform::HttpBody body) {
    http.answer(kHost + path, std::move(body));
    advance();
  }
  std::vector<int> fired;
};

TEST_F(AccountServiceTest, QuickRegistrationFillsTheAccountAndFiresOnlyItsEvent) {
  secrets = {"p456"};
  store().oneKeyReg();
  auto form = lastForm(appstore::path::kQuickRegister);
  EXPECT_EQ(form["reg_type"], "4");
  EXPECT_EQ(form["ov_channel"], "appstore");
  EXPECT_EQ(form["extra_data"], R"({"device_id":"AD-1###ID-1###iPhone OS###DEV-1","ov_channel":"appstore"})");
  // The signed text is not the posted body. The fields stand in alphabetical order with the
  // account key among them as ov_sign, and extra_data goes through toQuot and urlencode first,
  // while the decoded form holds it as plain JSON.
  std::string signText =
      "extra_data=" + *urlencode(toQuot(form["extra_data"])) + "&ov_app_id=" + form["ov_app_id"] +
      "&ov_channel=appstore&ov_sign=" + appstore::kDefaultAccountKey + "&time=" + form["time"];
  EXPECT_EQ(form["sign"], platform::md5Hex(signText));
  EXPECT_EQ(form["time"], "1700000000");
  // The key is part of the signed text but must not travel in the form. count() is used because
  // operator[] would insert the field it looks for.
  EXPECT_EQ(form.count("ov_sign"), 0u);

  answer(appstore::path::kQuickRegister, R"({"ret":1,"msg":"ok","content":"u123|p456"})");
  EXPECT_EQ(cfgOf(ctx()).AccountName, "u123");
  EXPECT_EQ(cfgOf(ctx()).PassWord, "p456");
  EXPECT_EQ(fired, std::vector<int>{LoginEventType::ONEKEY_REGISTER.id});
  // Quick registration reports no tracking data, unlike the ordinary registration below, and it
  // does not go on to authorise by itself.
  EXPECT_TRUE(client->bridge().callsOf(platform::bridge::kIosSdk, platform::bridge::kTrackingData).empty());
  EXPECT_EQ(http.requests().size(), 1u);
}

// Success needs a ret that reads as a non-zero number, so 2 and the text "1" both pass while
// "yes", null and a missing ret fail. It also needs content that is a non-empty string: ret 1 with
// "" or with the number 5 fails. The message is shown only where ret is zero, as number or as
// text.
TEST_F(AccountServiceTest, OnlyANumericNonZeroRetIsASuccess) {
  struct Case {
    platform::HttpBody body;
    bool success;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {R"({"ret":"0","msg":"账号不存在","content":"T-1"})", false, {"账号不存在"}},
      {R"({"ret":0,"msg":"密码错误","content":"T-1"})", false, {"密码错误"}},
      {R"({"msg":"ok","content":"T-1"})", false, {}},
      {R"({"ret":"yes","msg":"ok","content":"T-1"})", false, {}},
      {R"({"ret":null,"content":"T-1"})", false, {}},
      {R"({"ret":1,"msg":"ok","content":""})", false, {}},
      {R"({"ret":1,"msg":"ok","content":5})", false, {}},
      {R"([1,2])", false, {}},
      {"not json", false, {}},
      {std::nullopt, false, {}},
      {R"({"ret":2,"msg":"ok","content":"T-1"})", true, {}},
      {R"({"ret":"1","content":"T-1"})", true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body.value_or("<none>"));
    // Ticket, events and messages are cleared in each round, because the checks below compare
    // whole lists and would otherwise see the round before.
    cfgOf(ctx()).sid.reset();
    fired.clear();
    client->messages.clear();
    cfgOf(ctx()).AccountName = "tester1";
    cfgOf(ctx()).PassWord = "secret1";
    store().getTicket();
    answer(appstore::path::kAuthorize, c.body);
    EXPECT_EQ(client->messages, c.shown);
    EXPECT_EQ(store().isLogin(), c.success);
    EXPECT_EQ(cfgOf(ctx()).sid.has_value(), c.success);
    EXPECT_EQ(fired.size(), c.success ? 1u : 0u);
    // Ends the session a successful row opened, so that isLogin() in the next row depends on that
    // row's answer alone.
    if (c.success) store().logout();
  }
}

TEST_F(AccountServiceTest, QuickRegistrationWithoutASeparatorChangesNothing) {
  // Each body has ret 1, so only the split of content can reject it: no separator, nothing after
  // it, nothing before it, no content at all. A half-filled pair must not leave a name without a
  // password in the settings.
  for (const char* body : {R"({"ret":1,"content":"u123"})", R"({"ret":1,"content":"u123|"})",
                           R"({"ret":1,"content":"|p4"})", R"({"ret":1})"}) {
    store().oneKeyReg();
    answer(appstore::path::kQuickRegister, body);
  }
  EXPECT_FALSE(cfgOf(ctx()).AccountName.has_value());
  EXPECT_TRUE(fired.empty());
}

TEST_F(AccountServiceTest, AnAccountNameWithFormCharactersArrivesIntactAndIsSignedRaw) {
  secrets = {"pa ss&=%"};
  cfgOf(ctx()).AccountName = "a&b+c";
  cfgOf(ctx()).PassWord = "pa ss&=%";
  store().registerAccount();
  auto form = lastForm(appstore::path::kRegister);
  // The password leaves the client only as md5Code, which is the MD5 of the text followed by the
  // text's own MD5 in hex.
  std::string digest = appstore::md5Code("pa ss&=%");
  secrets.push_back(digest);
  EXPECT_EQ(form["user_name"], "a&b+c");
  EXPECT_EQ(form["password"], digest);
  EXPECT_EQ(digest, platform::md5Hex("pa ss&=%" + platform::md5Hex("pa ss&=%")));
  // The user name enters the sign as typed, "a&b+c", although it has to be escaped in the body.
  // Signing the escaped form would give another digest.
  std::string signText = "extra_data=" + *urlencode(toQuot(form["extra_data"])) +
                         "&ov_app_id=" + form["ov_app_id"] +
                         "&ov_channel=appstore&ov_sign=" + appstore::kDefaultAccountKey +
                         "&password=" + digest + "&time=" + form["time"] + "&user_name=a&b+c";
  EXPECT_EQ(form["sign"], platform::md5Hex(signText));
  secrets.push_back(form["sign"]);

  // This answer has no content: registration is content with ret, unlike the ticket request. It
  // also reports tracking type 1 with the account name.
  answer(appstore::path::kRegister, R"({"ret":1,"msg":"ok"})");
  EXPECT_EQ(fired, std::vector<int>{LoginEventType::REGISTER_SUCCESS.id});
  auto tracking = client->bridge().callsOf(platform::bridge::kIosSdk, platform::bridge::kTrackingData);
  ASSERT_EQ(tracking.size(), 1u);
  EXPECT_EQ(tracking[0].args.at(0), (platform::Json{{"type", 1}, {"uid", "a&b+c"}}));
}

TEST_F(AccountServiceTest, TheOtherRequestsCarryTheirFieldsAndSigns) {
  store().resetPsd("tester1", "old1", "new1");
  auto change = lastForm(appstore::path::kChangePassword);
  // Comparing the whole map proves that this request carries neither sign nor time, as well as
  // that both passwords are hashed.
  EXPECT_EQ(change, (std::map<std::string, std::string>{{"user_name", "tester1"},
                                                        {"cur_password", appstore::md5Code("old1")},
                                                        {"new_password", appstore::md5Code("new1")}}));
  store().bindTel("13800000000", "tester1", "123456");
  auto bind = lastForm(appstore::path::kBindPhone);
  EXPECT_EQ(bind.size(), 3u);
  EXPECT_EQ(bind.count("sign") + bind.count("time"), 0u);

  store().getCheckCode("13800000000", "bind");
  auto code = lastForm(appstore::path::kSendCode);
  // Here the key and the time close the signed text and are not sorted in among the fields. The
  // password reset below does the same but starts with code, so each request has its own fixed
  // order.
  EXPECT_EQ(code["sign"],
            platform::md5Hex("ov_app_id=" + code["ov_app_id"] + "&tel_num=13800000000&type=bind&ov_sign=" +
                             appstore::kDefaultAccountKey + "&time=1700000000"));
  store().getPassword("13800000000", "new2", "654321");
  auto reset = lastForm(appstore::path::kResetPassword);
  EXPECT_EQ(reset["sign"], platform::md5Hex("code=654321&ov_app_id=" + reset["ov_app_id"] +
                                            "&tel_num=13800000000&password=" + appstore::md5Code("new2") +
                                            "&ov_sign=" + appstore::kDefaultAccountKey + "&time=1700000000"));

  cfgOf(ctx()).AccountName = "tester1";
  cfgOf(ctx()).PassWord = "secret1";
  store().getTicket();
  auto ticket = lastForm(appstore::path::kAuthorize);
  EXPECT_EQ(ticket.size(), 4u);
  EXPECT_EQ(ticket.count("sign") + ticket.count("time"), 0u);

  // Four answers arrive in one step, in the order scripted here. The ticket request stays
  // unanswered, so it adds no event.
  http.answer(kHost + appstore::path::kChangePassword, R"({"ret":1})");
  http.answer(kHost + appstore::path::kBindPhone, R"({"ret":1})");
  http.answer(kHost + appstore::path::kSendCode, R"({"ret":1})");
  http.answer(kHost + appstore::path::kResetPassword, R"({"ret":1})");
  advance();
  EXPECT_EQ(client->messages, (std::vector<std::string>{"修改密码成功", "绑定手机成功",
                                                        "获取成功，请查收短信", "重置密码成功"}));
  // The reset is answered last, so new2 replaces both the secret1 set above and the new1 of the
  // password change.
  EXPECT_EQ(cfgOf(ctx()).PassWord, "new2");
  EXPECT_EQ(cfgOf(ctx()).AccountName, "tester1");
  // Four messages but three events: sending a code only tells the player and changes nothing about
  // the account.
  EXPECT_EQ(fired, (std::vector<int>{LoginEventType::CHANGE_PSD.id, LoginEventType::BIND_SUCCESS.id,
                                     LoginEventType::CHANGE_PSD.id}));
}

TEST_F(AccountServiceTest, AnswersAreLoggedWithoutTicketOrPassword) {
  // These are registered before the request, and the base TearDown searches each console line for
  // them. The log line may hold ret and msg, but not the content.
  secrets = {"TICKET-SECRET-9", "secret1", appstore::md5Code("secret1")};
  cfgOf(ctx()).AccountName = "tester1";
  cfgOf(ctx()).PassWord = "secret1";
  store().getTicket();
  answer(appstore::path::kAuthorize, R"({"ret":1,"msg":"授权成功","content":"TICKET-SECRET-9"})");
  EXPECT_EQ(cfgOf(ctx()).sid, "TICKET-SECRET-9");
  EXPECT_TRUE(console.contains("AppStore /oauth/authorize: answered success ret=1 msg=授权成功"));
}

class LoginGameTest : public AccountServiceTest {
 protected:
  // Connects through the facade; the Login state then asks the adapter for its login message.
  std::vector<int> connectAndSent() {
    client->sockets().planConnects({platform::ScriptedSocketManager::Outcome::Succeed});
    sdkUtilsOf(ctx())->connectGame();
    advance(0.2);
    // Returns the ids of all messages sent since the client was made, so a test should call this
    // once or allow for the earlier ones.
    std::vector<int> ids;
    for (const auto& message : client->sockets().sent) ids.push_back(message.messageId);
    return ids;
  }
};

TEST_F(LoginGameTest, EditionTwoSendsTenOneNinetyFiveWithTheTicket) {
  cfgOf(ctx()).AccountName = "tester1";
  cfgOf(ctx()).sid = "T-77";
  ASSERT_EQ(buildOf(ctx()).VARNOLT_APPSTORE_TYPE, 2);  // chosen as AppStore
  std::vector<int> sent = connectAndSent();
  ASSERT_EQ(sent, std::vector<int>{10195});
  // The ticket is the first field of the message body. Logging in also reports tracking type 2,
  // where registration reported type 1.
  EXPECT_EQ(client->sockets().sent[0].fields("ss")[0], std::string("T-77"));
  auto tracking = client->bridge().callsOf(platform::bridge::kIosSdk, platform::bridge::kTrackingData);
  ASSERT_EQ(tracking.size(), 1u);
  EXPECT_EQ(tracking[0].args.at(0), (platform::Json{{"type", 2}, {"uid", "tester1"}}));
}

TEST_F(LoginGameTest, OtherEditionsSendTenOneHundredAndNoTicketReopensThePanels) {
  buildOf(ctx()).VARNOLT_APPSTORE_TYPE = 1;
  cfgOf(ctx()).AccountName = "tester1";
  cfgOf(ctx()).sid = "T-77";
  EXPECT_EQ(connectAndSent(), std::vector<int>{10100});

  cfgOf(ctx()).sid.reset();
  LoginController& login = LoginController::getInstance(ctx());
  // Closes a view that may still be open, so that the panel found below must come from
  // loginGame().
  if (login.view() != nullptr) login.view()->onExit();
  store().loginGame();
  // The count stays at the one message from before: without a ticket loginGame() sends nothing and
  // shows the register panel.
  EXPECT_EQ(client->sockets().sent.size(), 1u);
  ASSERT_NE(login.view(), nullptr);
  ASSERT_NE(login.view()->registerPanel(), nullptr);
  EXPECT_TRUE(login.view()->registerPanel()->isShown());
}

// logout() sets first_login, and the next login() uses it up without connecting. Only the second
// login() opens a connection, which it attempts even though logout() has dropped the ticket.
TEST_F(LoginGameTest, AfterLogoutTheFirstLoginOnlyClearsTheFlag) {
  cfgOf(ctx()).sid = "T-77";
  store().logout();
  EXPECT_FALSE(cfgOf(ctx()).sid.has_value());
  EXPECT_FALSE(store().isLogin());
  EXPECT_TRUE(LoginController::getInstance(ctx()).first_login);
  std::size_t attempts = client->sockets().attempts.size();
  store().login();
  EXPECT_FALSE(LoginController::getInstance(ctx()).first_login);
  EXPECT_EQ(client->sockets().attempts.size(), attempts);
  store().login();
  EXPECT_EQ(client->sockets().attempts.size(), attempts + 1);
}

}  // namespace
}  // namespace client::testing
