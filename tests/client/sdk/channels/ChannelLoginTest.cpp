// Every channel adapter over its bridge: a first login only records the
// session, the next press connects and sends the channel's login message.

#include "client/ClientCfg.h"
#include "client/sdk/channels/ChannelFixture.h"

namespace client::testing {
namespace {

// One row ties a channel build to the adapter it must select, the values its login callback
// delivers, and the message the game server must then receive.
struct LoginCase {
  ChannelBuild build;
  std::string adapter;
  platform::BridgeArgs loginCallback;  // the login callback's values
  int messageId;
  std::vector<std::string> messageFields;
};

// Android channels pass a single argument, a JSON object as text, so values are found by name. The
// iOS helper below passes separate values after "success", so there their position decides.
platform::BridgeArgs android(const platform::Json& payload) { return {payload.dump()}; }
platform::BridgeArgs ios(std::vector<std::string> values) {
  platform::BridgeArgs args{"success"};
  for (auto& value : values) args.emplace_back(value);
  return args;
}

// The fields to send are a selection from the callback, not always in its order: 2004 receives s,
// u and sends u, s. The iOS rows and the UnionSDK rows end with the channel id, while SingleSDK
// sends its cid instead. Channel 7 appears twice because the SDK type is part of the build; its
// rura row delivers numbers, and 99 must go out as the text "99".
const std::vector<LoginCase>& loginCases() {
  static const std::vector<LoginCase> cases = {
      {{5, "android"},
       "SingleSDK",
       android({{"result", "success"},
                {"uid", "u1"},
                {"sid", "s1"},
                {"cid", "c1"},
                {"gid", "g1"},
                {"uname", "n1"}}),
       10101,
       {"u1", "s1", "c1"}},
      {{7, "fanti"},
       "UnionSDK",
       android({{"result", "success"}, {"uid", "u2"}, {"sid", "s2"}}),
       10120,
       {"s2", "7"}},
      {{7, "rura"},
       "UnionSDK",
       android({{"result", "success"}, {"uid", 42}, {"sid", 99}}),
       10120,
       {"99", "7"}},
      {{2001, "ios"}, "XYIOSSDK", ios({"acc", "u", "t"}), 10102, {"u", "t", "2001"}},
      {{2002, "ios"}, "AsIOSSDK", ios({"s"}), 10103, {"s", "2002"}},
      {{2003, "ios"}, "HMIOSSDK", ios({"u", "sess"}), 10106, {"sess", "2003"}},
      {{2004, "ios"}, "IIappleIOSSDK", ios({"s", "u"}), 10105, {"u", "s", "2004"}},
      {{2005, "ios"}, "PpIOSSDK", ios({"s"}), 10108, {"s", "2005"}},
      {{2006, "ios"}, "ITOOLSIOSSDK", ios({"acc", "u", "sess"}), 10110, {"sess", "2006"}},
      {{2007, "ios"}, "NDIOSSDK", ios({"acc", "u", "sess"}), 10104, {"u", "sess", "2007"}},
      {{2008, "ios"}, "KyIOSSDK", ios({"s"}), 10109, {"s", "2008"}},
      {{2009, "ios"}, "TBIOSSDK", ios({"acc", "u", "sess"}), 10107, {"sess", "2009"}},
      {{2010, "ios"}, "LEIOSSDK", ios({"u", "t"}), 10111, {"u", "t", "2010"}},
  };
  return cases;
}

// All iOS channels share one native class and all Android ones the activity, so the callbacks of
// different channels differ only in their values.
const char* classOf(const ChannelBuild& build) {
  return build.ios() ? bridge::kIosSdk : bridge::kAndroidActivity;
}
const char* loginMethodOf(const ChannelBuild& build) {
  return build.ios() ? bridge::kLogin : bridge::kGameLogin;
}

TEST(ChannelLoginTest, AFirstLoginRecordsAndTheNextPressSendsTheChannelsMessage) {
  for (const LoginCase& c : loginCases()) {
    SCOPED_TRACE(c.adapter + " on " + std::to_string(c.build.channelId));
    // A new client for each row keeps the session and call counts of one channel out of the next.
    ChannelClient client(c.build);
    ASSERT_EQ(client.sdk().name(), c.adapter);
    EXPECT_TRUE(client.bridge().holds(classOf(c.build), bridge::kLoginSlot));
    EXPECT_FALSE(client.sdk().isLogin());

    // With this flag set, the login callback stores the session and clears the flag but opens no
    // connection.
    client.first_login() = true;
    client.pressLogin();
    EXPECT_EQ(client.callCount(classOf(c.build), loginMethodOf(c.build)), 1);
    client.fire(classOf(c.build), bridge::kLoginSlot, c.loginCallback);
    EXPECT_TRUE(client.sdk().isLogin());
    EXPECT_FALSE(client.first_login());
    EXPECT_FALSE(client.connects());

    // isLogin is true now, so this press takes the connect branch; the native login must not be
    // called a second time, which the final count checks.
    client.pressLogin();
    EXPECT_EQ(client.sentTexts(c.messageId, static_cast<int>(c.messageFields.size())), c.messageFields);
    EXPECT_EQ(client.callCount(classOf(c.build), loginMethodOf(c.build)), 1);
  }
}

// Here first_login is left at its starting value, so the callback itself connects and sends the
// message without another press.
TEST(ChannelLoginTest, ALoginWithoutFirstLoginConnectsAtOnceExceptOn2003) {
  for (const LoginCase& c : loginCases()) {
    SCOPED_TRACE(c.adapter + " on " + std::to_string(c.build.channelId));
    ChannelClient client(c.build);
    client.pressLogin();
    client.fire(classOf(c.build), bridge::kLoginSlot, c.loginCallback);
    // 2003 stores the session like the others but leaves connecting to the next press.
    if (c.build.channelId == 2003) {
      EXPECT_FALSE(client.connects());
      EXPECT_TRUE(client.sdk().isLogin());
    } else {
      EXPECT_EQ(client.sentTexts(c.messageId, static_cast<int>(c.messageFields.size())), c.messageFields);
    }
  }
}

// loginGame without a session falls back to opening the channel's login, so no message with
// missing values reaches the server.
TEST(ChannelLoginTest, LoginGameWithoutAChannelLoginReopensTheLoginAndSendsNothing) {
  for (const LoginCase& c : loginCases()) {
    SCOPED_TRACE(c.adapter);
    ChannelClient client(c.build);
    client.facade().loginGame();
    EXPECT_EQ(client.callCount(classOf(c.build), loginMethodOf(c.build)), 1);
    EXPECT_TRUE(client.server().received().empty());
  }
}

TEST(ChannelLoginTest, ASingleSDKLoginWithoutCidNeverLeadsTo10101) {
  ChannelClient client({5, "android"});
  // A cid left over from an earlier login is planted so that the test fails if the callback merely
  // keeps it; message 10101 would then carry a value from another session.
  cfgOf(client.ctx()).cid = "stale";
  client.pressLogin();
  client.fire(bridge::kAndroidActivity, bridge::kLoginSlot,
              android({{"result", "success"}, {"uid", "u1"}, {"sid", "s1"}}));
  EXPECT_FALSE(cfgOf(client.ctx()).cid.has_value());
  // The connection opened at once; loginGame finds no cid and opens the channel's login again.
  ASSERT_TRUE(
      client.pumpUntil([&] { return client.callCount(bridge::kAndroidActivity, bridge::kGameLogin) == 2; }));
  EXPECT_EQ(client.server().count(10101), 0);
}

// 2001 and 2008 stand for the channels that do open the user centre, next to the one that doesn't.
TEST(ChannelLoginTest, ShowCenterOpensTheUserCentreExceptOn2003) {
  for (int id : {2001, 2003, 2008}) {
    ChannelClient client({id, "ios"});
    client.facade().showCenter();
    EXPECT_EQ(client.callCount(bridge::kIosSdk, bridge::kShowCenter), id == 2003 ? 0 : 1) << id;
  }
}

TEST(ChannelLoginTest, SingleSDKReportsTheRoleAndTheLoginAnswerToTheChannel) {
  ChannelClient client({5, "android"});
  client.facade().uploadUserInfo({2, "3", "风云", "735", "", 1, 0, 0, "unknown"});
  client.facade().loginRsp(R"({"code":0})");
  auto upload = client.bridge().callsOf(bridge::kAndroidActivity, bridge::kUploadUserInfo);
  ASSERT_EQ(upload.size(), 1u);
  // All nine values must reach the bridge in the same order and with their types kept, the numbers
  // as numbers and the empty text included, because native arguments are matched by position.
  EXPECT_EQ(upload[0].args, (platform::BridgeArgs{2, "3", "风云", "735", "", 1, 0, 0, "unknown"}));
  auto rsp = client.bridge().callsOf(bridge::kAndroidActivity, bridge::kOnLoginRsp);
  ASSERT_EQ(rsp.size(), 1u);
  // The login answer is handed on as raw JSON text, not parsed and rebuilt.
  EXPECT_EQ(rsp[0].args, (platform::BridgeArgs{R"({"code":0})"}));
}

}  // namespace
}  // namespace client::testing
