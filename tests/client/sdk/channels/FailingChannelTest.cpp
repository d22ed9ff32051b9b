// A channel SDK whose login fails at once, and callbacks the SDK got wrong:
// the client keeps running, retries once per tick and never stores a broken
// session.

#include "client/ClientCfg.h"
#include "client/sdk/channels/ChannelFixture.h"

namespace client::testing {
namespace {

// A native side whose channel login fails inside the very call that opens it
// (a real SDK may call back before returning).
class FailingLoginBridge final : public platform::NativeBridge {
 public:
  explicit FailingLoginBridge(platform::BridgeArgs failure) : failure_(std::move(failure)) {}

  platform::BridgeResult call(std::string_view className, std::string_view method,
                              const platform::BridgeArgs&,
                              std::vector<platform::BridgeCallbackSlot> callbacks) override {
    for (auto& slot : callbacks) {
      if (slot.slot == bridge::kLoginSlot) login_ = std::move(slot.callback);
    }
    bool opensLogin = (className == bridge::kIosSdk && method == bridge::kLogin) ||
                      (className == bridge::kAndroidActivity && method == bridge::kGameLogin);
    if (opensLogin) {
      ++logins;
      if (login_) login_(failure_);
    }
    return {true, nullptr};
  }
  void pump() override {}

  int logins = 0;

 private:
  platform::BridgeArgs failure_;
  platform::BridgeCallback login_;
};

TEST(FailingChannelTest, ALoginThatFailsAtOnceIsRetriedOncePerTickWithItsMessage) {
  struct Case {
    ChannelBuild build;
    platform::BridgeArgs failure;
    std::string message;
  };
  const Case cases[] = {
      {{2001, "ios"}, {"fail"}, "登录失败，请重新登录！"},
      {{7, "fanti"}, {R"({"result":"fail","msg":"渠道维护中"})"}, "渠道维护中"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.build.channelId);
    FailingLoginBridge failing(c.failure);
    ChannelClient client(c.build, &failing);
    client.facade().login();
    EXPECT_EQ(failing.logins, 1);
    client.frame(10);
    EXPECT_EQ(failing.logins, 11);
    EXPECT_FALSE(client.sdk().isLogin());
    std::vector<std::string> shown = client.shownMessages();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), c.message);
  }
}

TEST(FailingChannelTest, BrokenLoginCallbacksAreFailedLoginsAndStoreNothing) {
  struct Case {
    ChannelBuild build;
    platform::BridgeArgs values;
  };
  const Case cases[] = {
      {{2001, "ios"}, {"success", "acc", "u"}},                            // a value short
      {{2001, "ios"}, {"success", "acc", platform::Json::object(), "t"}},  // a record where a text belongs
      {{2002, "ios"}, {}},
      {{5, "android"}, {"not json"}},
      {{5, "android"}, {R"(["success"])"}},
      {{5, "android"}, {42}},
      {{7, "rura"}, {}},
  };
  for (const Case& c : cases) {
    ChannelClient client(c.build);
    SCOPED_TRACE(client.sdk().name() + " " + platform::Json(c.values).dump());
    const char* cls = c.build.ios() ? bridge::kIosSdk : bridge::kAndroidActivity;
    const char* login = c.build.ios() ? bridge::kLogin : bridge::kGameLogin;
    client.pressLogin();
    client.fire(cls, bridge::kLoginSlot, c.values);
    client.frame();
    EXPECT_FALSE(client.sdk().isLogin());
    EXPECT_TRUE(cfgOf(client.ctx()).account_id.empty());
    EXPECT_FALSE(cfgOf(client.ctx()).uid.has_value());
    EXPECT_EQ(client.callCount(cls, login), 2) << "the login opens again";
  }
}

}  // namespace
}  // namespace client::testing
