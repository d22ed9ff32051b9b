// Logouts and account switches of the channel adapters: every login value an
// adapter stored is gone afterwards, and the channel's login opens again
// except where the channel leaves it closed.

#include "client/ClientCfg.h"
#include "client/core/GameContrl.h"
#include "client/sdk/channels/ChannelFixture.h"

namespace client::testing {
namespace {

// The names of the login values still held in the connection record.
std::vector<std::string> loginValuesLeft(const ClientCfg& cfg) {
  // account_id is a plain string, so empty counts as unset. The others are optionals and count as
  // left even when they hold an empty text. session_id and sessionId are two separate fields, and
  // both have to be cleared.
  std::vector<std::string> left;
  if (!cfg.account_id.empty()) left.push_back("account_id");
  const std::pair<const char*, const std::optional<std::string>*> fields[] = {{"uid", &cfg.uid},
                                                                              {"token", &cfg.token},
                                                                              {"sid", &cfg.sid},
                                                                              {"session_id", &cfg.session_id},
                                                                              {"sessionId", &cfg.sessionId},
                                                                              {"cid", &cfg.cid},
                                                                              {"gid", &cfg.gid},
                                                                              {"uname", &cfg.uname}};
  for (const auto& [name, value] : fields) {
    if (value->has_value()) left.push_back(name);
  }
  return left;
}

// confirmedByCallback separates adapters that keep the session until the channel reports the
// logout from those that drop it inside logout itself. reopensLogin says whether the channel's
// login is opened again afterwards.
struct LogoutCase {
  ChannelBuild build;
  platform::BridgeArgs loginCallback;
  const char* logoutCall;  // the bridge call of the adapter's logout; nullptr for none
  bool confirmedByCallback;
  bool reopensLogin;
};

// Fills every value an Android login can carry here, so that a field the logout forgets shows up
// by name.
platform::BridgeArgs androidLogin() {
  return {platform::Json{
      {"result", "success"}, {"uid", "u"}, {"sid", "s"}, {"cid", "c"}, {"gid", "g"}, {"uname", "n"}}
              .dump()};
}

// Four rows don't wait for a confirmation: 7 and 2003 make no native call at all, while 2005 and
// 2007 call kSwitchAccount but clear the session straight away. Only 2007 leaves the login closed.
const std::vector<LogoutCase>& logoutCases() {
  static const std::vector<LogoutCase> cases = {
      {{5, "android"}, androidLogin(), bridge::kLogout, true, true},
      {{7, "fanti"}, androidLogin(), nullptr, false, true},
      {{2001, "ios"}, {"success", "acc", "u", "t"}, bridge::kSwitchAccount, true, true},
      {{2002, "ios"}, {"success", "s"}, bridge::kSwitchAccount, true, true},
      {{2003, "ios"}, {"success", "u", "sess"}, nullptr, false, true},
      {{2004, "ios"}, {"success", "s", "u"}, bridge::kSwitchAccount, true, true},
      {{2005, "ios"}, {"success", "s"}, bridge::kSwitchAccount, false, true},
      {{2006, "ios"}, {"success", "acc", "u", "sess"}, bridge::kSwitchAccount, true, true},
      {{2007, "ios"}, {"success", "acc", "u", "sess"}, bridge::kSwitchAccount, false, false},
      {{2008, "ios"}, {"success", "s"}, bridge::kSwitchAccount, true, true},
      {{2009, "ios"}, {"success", "acc", "u", "sess"}, bridge::kSwitchAccount, true, true},
      {{2010, "ios"}, {"success", "u", "t"}, bridge::kLogout, true, true},
  };
  return cases;
}

const char* classOf(const ChannelBuild& build) {
  return build.ios() ? bridge::kIosSdk : bridge::kAndroidActivity;
}
const char* loginMethodOf(const ChannelBuild& build) {
  return build.ios() ? bridge::kLogin : bridge::kGameLogin;
}

// Each row goes through login, logout and, where needed, the channel's confirmation, and must
// reach the same end state.
TEST(ChannelLogoutTest, ALogoutClearsEveryStoredLoginValueAndSetsFirstLogin) {
  for (const LogoutCase& c : logoutCases()) {
    ChannelClient client(c.build);
    SCOPED_TRACE(client.sdk().name());
    const char* cls = classOf(c.build);
    client.first_login() = true;
    client.pressLogin();
    client.fire(cls, bridge::kLoginSlot, c.loginCallback);
    ASSERT_TRUE(client.sdk().isLogin());
    // Without this check the later comparison with an empty list would also pass for an adapter
    // that never stored anything.
    ASSERT_FALSE(loginValuesLeft(cfgOf(client.ctx())).empty());

    client.facade().logout();
    if (c.logoutCall != nullptr) {
      EXPECT_EQ(client.callCount(cls, c.logoutCall), 1);
    }
    // Calling logout alone must not end the session on these channels; the values go only once the
    // logout callback brings success.
    if (c.confirmedByCallback) {
      EXPECT_TRUE(client.sdk().isLogin()) << "the channel has not confirmed yet";
      client.fire(
          cls, bridge::kLogoutSlot,
          c.build.ios() ? platform::BridgeArgs{"success"} : platform::BridgeArgs{R"({"result":"success"})"});
    }
    EXPECT_FALSE(client.sdk().isLogin());
    // The login had cleared this flag. Setting it again makes the next login record its session
    // first instead of connecting at once.
    EXPECT_TRUE(client.first_login());
    EXPECT_EQ(loginValuesLeft(cfgOf(client.ctx())), std::vector<std::string>{});
    // One login call comes from the first press; a second one is the reopening after the logout.
    EXPECT_EQ(client.callCount(cls, loginMethodOf(c.build)), c.reopensLogin ? 2 : 1);
    EXPECT_EQ(gameContrlOf(client.ctx()).stateName(), "Login_State");
  }
}

TEST(ChannelLogoutTest, AFailedLogoutShowsItsMessageAndKeepsThePlayerLoggedIn) {
  // Rows 0 and 2 are channels 5 and 2001, which cover both callback forms: the JSON text of
  // Android and the bare value of iOS.
  for (const LogoutCase& c : {logoutCases()[0], logoutCases()[2]}) {
    ChannelClient client(c.build);
    SCOPED_TRACE(client.sdk().name());
    const char* cls = classOf(c.build);
    client.first_login() = true;
    client.pressLogin();
    client.fire(cls, bridge::kLoginSlot, c.loginCallback);
    client.facade().logout();
    client.fire(cls, bridge::kLogoutSlot,
                c.build.ios() ? platform::BridgeArgs{"fail"} : platform::BridgeArgs{R"({"result":"fail"})"});
    EXPECT_EQ(client.shownMessages(), std::vector<std::string>{"注销账号失败，请重试！"});
    EXPECT_TRUE(client.sdk().isLogin());
    EXPECT_FALSE(loginValuesLeft(cfgOf(client.ctx())).empty());
    // Still one call: a refused logout must not open the login over a session that is still valid.
    EXPECT_EQ(client.callCount(cls, loginMethodOf(c.build)), 1);
  }
}

TEST(ChannelLogoutTest, After2007sLogoutTheFirstPressOnlyRecordsAndTheSecondConnects) {
  ChannelClient client({2007, "ios"});
  client.first_login() = true;
  client.pressLogin();
  client.fire(bridge::kIosSdk, bridge::kLoginSlot, {"success", "acc", "u", "sess"});
  client.facade().logout();
  // 2007 has dropped the session by now, yet its logout callback is still registered; a late
  // confirmation must not open the login either.
  client.fire(bridge::kIosSdk, bridge::kLogoutSlot, {"success"});
  // Reopening a login can be put off to a following tick, so a few frames pass before its absence
  // is checked.
  client.frame(3);
  EXPECT_EQ(client.callCount(bridge::kIosSdk, bridge::kLogin), 1) << "the login stays closed";

  client.pressLogin();
  EXPECT_EQ(client.callCount(bridge::kIosSdk, bridge::kLogin), 2);
  // first_login was set by the logout, so this login is only recorded. The new values differ from
  // the old ones to prove that the message below uses the second account.
  client.fire(bridge::kIosSdk, bridge::kLoginSlot, {"success", "acc2", "u2", "sess2"});
  EXPECT_FALSE(client.connects());
  client.pressLogin();
  EXPECT_EQ(client.sentTexts(10104, 3), (std::vector<std::string>{"u2", "sess2", "2007"}));
}

// On 2003 the login callback doesn't connect even though first_login was not set by the test; the
// next press does, without another native login.
TEST(ChannelLogoutTest, After2003sLoginThePressConnectsAtOnce) {
  ChannelClient client({2003, "ios"});
  client.pressLogin();
  client.fire(bridge::kIosSdk, bridge::kLoginSlot, {"success", "u", "sess"});
  EXPECT_FALSE(client.connects());
  // This adapter registers no logout callback, which fits its logout finishing without an answer
  // from the channel.
  EXPECT_FALSE(client.bridge().holds(bridge::kIosSdk, bridge::kLogoutSlot));
  client.pressLogin();
  EXPECT_EQ(client.sentTexts(10106, 2), (std::vector<std::string>{"sess", "2003"}));
  EXPECT_EQ(client.callCount(bridge::kIosSdk, bridge::kLogin), 1);
}

TEST(ChannelLogoutTest, ASwitchedAccountReconnectsAsSoonAsTheNewLoginSucceeds) {
  ChannelClient client({5, "android"});
  client.first_login() = true;
  client.pressLogin();
  client.fire(bridge::kAndroidActivity, bridge::kLoginSlot, androidLogin());
  client.fire(bridge::kAndroidActivity, bridge::kSwitchSlot, {R"({"result":"success"})"});
  EXPECT_FALSE(client.sdk().isLogin());
  EXPECT_EQ(loginValuesLeft(cfgOf(client.ctx())), std::vector<std::string>{});
  // Unlike a logout, a switch leaves first_login false. That is why the second login below
  // connects from its callback, with no press in between.
  EXPECT_FALSE(client.first_login());
  ASSERT_EQ(client.callCount(bridge::kAndroidActivity, bridge::kGameLogin), 2);
  client.fire(bridge::kAndroidActivity, bridge::kLoginSlot,
              {platform::Json{{"result", "success"}, {"uid", "u2"}, {"sid", "s2"}, {"cid", "c2"}}.dump()});
  // The new account's values must be sent; u, s and c of the old one are gone since the switch.
  EXPECT_EQ(client.sentTexts(10101, 3), (std::vector<std::string>{"u2", "s2", "c2"}));
}

TEST(ChannelLogoutTest, AFailedSwitchShowsItsMessageAndReopensTheLoginOnTheNextTick) {
  ChannelClient client({5, "android"});
  client.pressLogin();
  // Fires on the bridge directly because the fixture's fire would also run a frame, and this test
  // counts frames: the first delivers the callback, the second runs the work it left for the next
  // tick.
  ASSERT_TRUE(
      client.bridge().fire(bridge::kAndroidActivity, bridge::kSwitchSlot, {R"({"result":"cancel"})"}));
  client.frame();
  // The single call is the one from pressLogin; the failed switch has been handled but has not
  // reopened the login yet.
  EXPECT_EQ(client.callCount(bridge::kAndroidActivity, bridge::kGameLogin), 1);
  client.frame();
  EXPECT_EQ(client.callCount(bridge::kAndroidActivity, bridge::kGameLogin), 2);
  EXPECT_EQ(client.shownMessages(), std::vector<std::string>{"无法切换账号"});
}

}  // namespace
}  // namespace client::testing
