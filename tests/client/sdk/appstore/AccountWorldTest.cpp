// The client's App Store adapter against the devserver's account world over
// real HTTP on loopback: every sign the client makes validates at the service.

#include <chrono>
#include <thread>

#include "client/ClientCfg.h"
#include "client/core/BuildSettings.h"
#include "client/modules/role/RoleController.h"
#include "client/sdk/appstore/AppStoreDefaults.h"
#include "client/sdk/appstore/AppStoreFixture.h"
#include "platform/http/CurlHttpClient.h"
#include "tools/devserver/world/AccountWorld.h"
#include "tools/peers/http/HttpServices.h"

namespace client::testing {
namespace {

// The services run in this process and are reached over real HTTP, so the tests wait on real time
// while the client itself still runs on its virtual clock.
class AccountWorldTest : public ::testing::Test {
 protected:
  AccountWorldTest() {
    EXPECT_TRUE(services.start());
    world = devserver::serveAccounts(services);
    // All four hosts lead to the one local server. The server must be running before its address
    // is read, and the settings must be filled before the client is built on them.
    for (const char* key : {appstore::kAccountHostSetting, appstore::kOrderHostSetting,
                            appstore::kStatisticsHostSetting, appstore::kPayCallbackHostSetting}) {
      settings.setText(key, services.baseUrl());
    }
    client = std::make_unique<AppStoreClient>(http, settings, "", clockOffset);
  }
  ~AccountWorldTest() override {
    // The client goes first, explicitly, because stop() in this body would otherwise run before
    // the members are destroyed and leave the client without its services.
    client.reset();
    services.stop();
  }
  // Steps the client until the world has recorded `count` requests; false after 5 s.
  bool waitForRequests(std::size_t count) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The count is the total since the start, so each step asks for one more than the last.
    // Waiting for pending() as well matters: the world can record a request before its answer has
    // come back to the client.
    while (devserver::accountRequests(*world).size() < count || http.pending() > 0) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      client->advance(0.02);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  appstore::AppStore& store() { return client->store(); }

  console::Capture console;
  peers::HttpServices services;
  std::shared_ptr<devserver::AccountWorld> world;
  platform::CurlHttpClient http;
  platform::MemorySettingsStore settings;
  double clockOffset = 0;
  std::unique_ptr<AppStoreClient> client;
};

TEST_F(AccountWorldTest, EverySignValidatesAtTheServices) {
  ClientCfg& cfg = cfgOf(client->ctx());
  // Quotes and the characters &, +, = and % have a meaning in JSON or in forms, so a sign made
  // over wrongly escaped text would not validate.
  buildOf(client->ctx()).device_info.adId = "AD \"1\"&+=%";
  cfg.AccountName = "a&b+c";
  cfg.PassWord = "secret1";
  store().registerAccount();
  ASSERT_TRUE(waitForRequests(1));
  store().getTicket();
  ASSERT_TRUE(waitForRequests(2));
  EXPECT_EQ(cfg.sid, "ticket-1");
  store().oneKeyReg();
  ASSERT_TRUE(waitForRequests(3));
  EXPECT_EQ(cfg.AccountName, "guest1001");
  store().getCheckCode("13800000000", "bind");
  ASSERT_TRUE(waitForRequests(4));  // one at a time: the services answer in parallel
  store().bindTel("13800000000", "guest1001", "123456");
  ASSERT_TRUE(waitForRequests(5));
  store().getPassword("13800000000", "newpass1", "123456");
  ASSERT_TRUE(waitForRequests(6));
  // The order counts: newpass1 is the password that the reset just above has set, and it is given
  // here as the current one.
  store().resetPsd("guest1001", "newpass1", "newpass2");
  ASSERT_TRUE(waitForRequests(7));
  EXPECT_EQ(cfg.PassWord, "newpass2");
  EXPECT_EQ(client->messages, (std::vector<std::string>{"获取成功，请查收短信", "绑定手机成功",
                                                        "重置密码成功", "修改密码成功"}));

  RoleVo role;
  role.id = 735;
  role.name = "张三&=+";
  RoleController::getInstance(client->ctx()).model.mainRole = role;
  // The scripted bridge accepts the charge, but the purchase is finished only when the test fires
  // the charge slot with a receipt.
  client->bridge().answer(platform::bridge::kIosSdk, platform::bridge::kCharge, {true, nullptr});
  store().charge(98, 3, std::nullopt);
  ASSERT_TRUE(waitForRequests(9));  // the order and its statistics record
  ASSERT_EQ(store().purchase().order_sn, "SN1");
  // The receipt holds +, / and =, which must reach the service unchanged. An unescaped + would be
  // decoded as a space.
  client->bridge().fire(platform::bridge::kIosSdk, platform::bridge::kChargeSlot, {"ab+c/d="});
  ASSERT_TRUE(waitForRequests(11));  // the receipt and the purchase record

  auto requests = devserver::accountRequests(*world);
  for (const auto& request : requests)
    EXPECT_TRUE(request.signValid) << request.path << " " << request.answer;
  // Index 9 is the tenth request: seven account calls, the order and its statistics record come
  // before it. After the answer "success" the stored order is blank again.
  EXPECT_EQ(requests[9].path, peers::paths::kReceiptNotify);
  EXPECT_EQ(requests[9].answer, "success");
  EXPECT_EQ(settings.getText("appstore_order_info1"), "");
  auto notify = services.requestsTo(peers::paths::kReceiptNotify);
  ASSERT_EQ(notify.size(), 1u);
  EXPECT_EQ(notify[0].form.at("ios_param"), "ab+c/d=");
  // This fixture does not inherit the console check of AppStoreTest, so the test searches for its
  // passwords, ticket, receipt and keys itself.
  for (const char* secret : {"secret1", "newpass1", "newpass2", "ticket-1",
                             "ab+c/d=", appstore::kDefaultAccountKey, appstore::kDefaultAltPaymentKey}) {
    EXPECT_FALSE(console.contains(secret)) << secret;
  }
}

}  // namespace
}  // namespace client::testing
