/*
 * Checks which adapter a channel id, a build type and a platform lead to, and what the facade then
 * does with it. The first test asks the rules for adapter names alone. The App Store tests
 * register a factory on an SDKRequire, install the result as the channel and call it through the
 * returned sdkUtils. The settings must be in the client's context before requireSDK or
 * installChannel runs, since the adapter is chosen from them during that call. The last test
 * installs without a registry and reads the effect from the console.
 */
#include <gtest/gtest.h>

#include "client/core/BuildSettings.h"
#include "client/core/ClientHarness.h"
#include "client/core/ClientInfo.h"
#include "client/core/ports/ChannelService.h"
#include "client/modules/login/LoginWidgets.h"
#include "client/sdk/LocalSDK.h"
#include "client/sdk/SDKRequire.h"
#include "client/sdk/sdkUtils.h"
#include "client/utils/Message.h"

namespace client {
namespace {

struct Case {
  int channel;
  const char* type;
  int platform;
  const char* adapter;
};

TEST(ChannelSelection, RulesPickTheAdapter) {
  // The id alone does not decide. Channel 3 on Android gives SingleSDK, UnionSDK or LocalSDK
  // depending on the type, and 2001 gives XYIOSSDK for "ios" on an iPhone but LocalSDK for
  // "android" on a Mac. Ids with no matching rule, such as 2011 and 0, end at LocalSDK.
  const Case cases[] = {
      {11111, "appstore", kPlatformIphone, "LocalSDK"}, {11111, "android", kPlatformAndroid, "LocalSDK"},
      {11111, "fanti", kPlatformIpad, "LocalSDK"},      {3, "android", kPlatformAndroid, "SingleSDK"},
      {3, "fanti", kPlatformAndroid, "UnionSDK"},       {3, "rura", kPlatformAndroid, "UnionSDK"},
      {3, "other", kPlatformAndroid, "LocalSDK"},       {2001, "ios", kPlatformIphone, "XYIOSSDK"},
      {2010, "ios", kPlatformIpad, "LEIOSSDK"},         {2050, "appstore", kPlatformIphone, "AppStore"},
      {2011, "ios", kPlatformIphone, "LocalSDK"},       {0, "ios", kPlatformIphone, "LocalSDK"},
      {2001, "android", kPlatformOther, "LocalSDK"},    {2001, "android", kPlatformMac, "LocalSDK"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SDKRequire::adapterName(c.channel, c.type, c.platform), c.adapter)
        << c.channel << " " << c.type << " " << c.platform;
  }
}

// An adapter that offers the App Store extras, to see the facade reach them.
class ExtrasAdapter : public LocalSDK, public AppStoreExtras {
 public:
  using LocalSDK::LocalSDK;
  // Returning this is what makes the extras reachable. A plain LocalSDK returns null here, and the
  // facade's calls then go nowhere.
  AppStoreExtras* appStoreExtras() override { return this; }
  void getTicket() override {}
  void registerAccount() override {}
  void oneKeyReg() override {}
  void resetPsd(const std::string&, const std::string&, const std::string&) override {}
  void getPassword(const std::string&, const std::string&, const std::string&) override {}
  void getCheckCode(const std::string&, const std::string&) override {}
  void bindTel(const std::string&, const std::string&, const std::string&) override {}
  void mendOrder() override { ++mends; }
  void uploadInfo(const nlohmann::json& record) override { records.push_back(record); }
  // Both are read through a raw pointer after the facade calls, to prove that the calls arrived.
  int mends = 0;
  std::vector<nlohmann::json> records;
};

TEST(ChannelSelection, AppStoreChoiceRaisesTheEditionUnlessUnset) {
  testing::ClientHarness client;
  infoOf(client.ctx()).plat_id = kPlatformIphone;
  buildOf(client.ctx()).VARNOLT_SDK_CHANNEL_ID = 2050;
  buildOf(client.ctx()).VARNOLT_SDK_TYPE = "appstore";
  SDKRequire require;
  ExtrasAdapter* made = nullptr;
  require.add("AppStore", [&made](ClientContext& c) {
    auto adapter = std::make_unique<ExtrasAdapter>(c);
    // Moving the unique_ptr out does not move the object, so the pointer stays good while the
    // adapter's owner lives. The factory runs again for a later choice, and made then points to
    // the newer adapter.
    made = adapter.get();
    return adapter;
  });
  buildOf(client.ctx()).VARNOLT_APPSTORE_TYPE = 1;
  EXPECT_TRUE(require.requireSDK(client.ctx()) != nullptr);
  EXPECT_EQ(buildOf(client.ctx()).VARNOLT_APPSTORE_TYPE, 2);
  // 0 stands for an unset edition and survives the choice, whereas the 1 above was raised to 2.
  buildOf(client.ctx()).VARNOLT_APPSTORE_TYPE = 0;
  sdkUtils& facade = installChannel(client.ctx(), &require);
  EXPECT_EQ(buildOf(client.ctx()).VARNOLT_APPSTORE_TYPE, 0);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(&channelOf(client.ctx()), &facade);
  facade.mendOrder();
  UserInfoReport report;
  report.role_name = "张三";
  report.level = 9;
  report.role_id = "735";
  report.server_id = "3";
  facade.uploadLoginInfo(report, "acc");
  EXPECT_EQ(made->mends, 1);
  ASSERT_EQ(made->records.size(), 1u);
  EXPECT_EQ(made->records[0]["EVENTTAG"], "LOGIN");
  EXPECT_EQ(made->records[0]["USERID"], "acc");
  EXPECT_EQ(made->records[0]["ROLEID"], 735);  // a number, as in the order and level-up records
}

// Channel 11111 wins over the type "appstore", so the registered factory must not run at all, and
// the facade has to cope with an adapter whose extras are null.
TEST(ChannelSelection, AppStoreBuildOnDevelopmentChannelNeverReachesTheExtras) {
  testing::ClientHarness client;
  infoOf(client.ctx()).plat_id = kPlatformIphone;
  buildOf(client.ctx()).VARNOLT_SDK_TYPE = "appstore";
  buildOf(client.ctx()).VARNOLT_SDK_CHANNEL_ID = 11111;
  SDKRequire require;
  bool built = false;
  require.add("AppStore", [&built](ClientContext& c) {
    built = true;
    return std::make_unique<ExtrasAdapter>(c);
  });
  client.start();
  sdkUtils& facade = installChannel(client.ctx(), &require);
  EXPECT_FALSE(built);
  EXPECT_EQ(facade.sdk().name(), "LocalSDK");
  EXPECT_EQ(facade.sdk().appStoreExtras(), nullptr);
  facade.mendOrder();  // nothing to reach: no crash, nothing sent
  facade.uploadLoginInfo(UserInfoReport{}, "acc");
}

TEST(ChannelSelection, MissingAdapterFallsBackToTheDevelopmentChannel) {
  testing::ClientHarness client;
  infoOf(client.ctx()).plat_id = kPlatformAndroid;
  // The rules name SingleSDK for this channel, but the registry is empty. The choice logs the
  // missing name and still returns a usable adapter, not null.
  buildOf(client.ctx()).VARNOLT_SDK_CHANNEL_ID = 7;
  buildOf(client.ctx()).VARNOLT_SDK_TYPE = "android";
  SDKRequire require;
  EXPECT_EQ(require.requireSDK(client.ctx())->name(), "LocalSDK");
  EXPECT_TRUE(client.console().contains("no adapter SingleSDK"));
}

TEST(LocalSDKTest, ChargeBuysNothingAndUploadPrintsTheNineValues) {
  testing::ClientHarness client;
  client.start();
  sdkUtils& facade = installChannel(client.ctx());
  facade.charge(6, 101, 2);
  ASSERT_NE(LoginWidgets::of(client.ctx()).messages(), nullptr);
  EXPECT_TRUE(client.console().contains("charge price: 6 id: 101"));
  // The printed number is the field's position counted from 1: the leading 2 prints as "1 2", the
  // role id in fourth place as "4 735", and the last field as "9 unknown".
  UserInfoReport report{2, "3", "一区", "735", "", 1, 0, 0, "unknown"};
  facade.uploadUserInfo(report);
  EXPECT_TRUE(client.console().contains("uploadUserInfo 1 2"));
  EXPECT_TRUE(client.console().contains("uploadUserInfo 4 735"));
  EXPECT_TRUE(client.console().contains("uploadUserInfo 9 unknown"));
  EXPECT_FALSE(facade.sdk().isLogin());
}

}  // namespace
}  // namespace client
