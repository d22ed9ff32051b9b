// What each channel adapter hands its bridge to start a payment.

#include "client/ClientCfg.h"
#include "client/ContextPlatform.h"
#include "client/sdk/channels/ChannelFixture.h"
#include "client/sdk/channels/IosPayRecord.h"

namespace client::testing {
namespace {

constexpr const char* kNotifyUrl = "http://127.0.0.1:8080/rpc/rpc_pay.php";

// Gives the arguments of the one call made to the method. With no call, or more than one, it gives
// an empty list, so comparing it with the expected values fails instead of quietly checking the
// first of several calls.
platform::BridgeArgs chargeArgs(ChannelClient& client, const char* cls, const char* method) {
  auto calls = client.bridge().callsOf(cls, method);
  if (calls.size() != 1) return {};
  return calls[0].args;
}

// The offer is price 6, id 2. Both 600s in the expected list are 6 × 100, and the offer id comes
// through as the text "2". The role's 57 is not handed over on this path.
TEST(ChannelPaymentTest, SingleSDKBuysTheDiamondsOfTheOffer) {
  ChannelClient client({5, "android"});
  client.holdRole(735, "张三", 57);
  client.facade().charge(6, 2, 1);
  EXPECT_EQ(
      chargeArgs(client, bridge::kAndroidActivity, bridge::kBuy),
      (platform::BridgeArgs{"735", "张三", "3", "钻石", "张三_风云_600钻石", 600, 600, "2", kNotifyUrl}));
}

TEST(ChannelPaymentTest, SingleSDKNamesAndCountsTheMonthCardByChannel) {
  struct Case {
    int channel;
    std::string product;
    long long count;
  };
  // Only the product name and the sixth value depend on the channel. Channel 78 counts 3000
  // diamonds, 86 counts one, and 5 names the month card itself. The seventh value stays 30 × 100 =
  // 3000 in all three cases.
  for (const Case& c : {Case{78, "钻石", 3000}, Case{86, "钻石", 1}, Case{5, "月卡", 1}}) {
    ChannelClient client({c.channel, "android"});
    client.holdRole(735, "张三", 57);
    client.facade().charge(30, 1, 2);
    EXPECT_EQ(chargeArgs(client, bridge::kAndroidActivity, bridge::kBuy),
              (platform::BridgeArgs{"735", "张三", "3", c.product, "张三_风云_月卡", c.count, 3000, "1",
                                    kNotifyUrl}))
        << c.channel;
  }
}

TEST(ChannelPaymentTest, UnionSDKChargesWithTheAccessTokenAndTheProductId) {
  ChannelClient client({7, "fanti"});
  client.holdRole(735, "张三", 57);
  // The token is read from the client's configuration, so it has to be set before the charge. It
  // comes back as the ninth argument.
  cfgOf(client.ctx()).access_token = "tok";
  client.facade().charge(6, 2);
  client.facade().charge(30, 1);
  auto calls = client.bridge().callsOf(bridge::kAndroidActivity, bridge::kCharge);
  // An assertion that stops the test, because the two calls are indexed below. On this path the
  // price goes over as 6 and 30, not multiplied by 100, and the product id text ends in that same
  // price.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].args, (platform::BridgeArgs{"57", "735", "张三", "3", "钻石", "张三_风云_600钻石", 20, 6,
                                                 "tok", "tessmoor_tolv_6", "2"}));
  EXPECT_EQ(calls[1].args, (platform::BridgeArgs{"57", "735", "张三", "3", "月卡", "张三_风云_月卡", 1, 30,
                                                 "tok", "tessmoor_tolv_30", "1"}));
}

TEST(ChannelPaymentTest, NothingIsBoughtBeforeARoleRecordWasRead) {
  for (const ChannelBuild& build :
       {ChannelBuild{5, "android"}, ChannelBuild{7, "fanti"}, ChannelBuild{2001, "ios"}}) {
    ChannelClient client(build);
    client.facade().charge(6, 2);
    // Adding up the three charge methods lets one check serve the three builds, whichever method a
    // build would have used. No role is held here, so the sum has to stay zero.
    EXPECT_EQ(client.callCount(bridge::kAndroidActivity, bridge::kBuy) +
                  client.callCount(bridge::kAndroidActivity, bridge::kCharge) +
                  client.callCount(bridge::kIosSdk, bridge::kCharge),
              0)
        << build.channelId;
  }
}

// Table B with p = 6, k = 2; T stands for the clock's Unix seconds.
TEST(ChannelPaymentTest, EachIosChannelBuildsItsRecord) {
  const long long T = 1700000123;
  const std::string t = std::to_string(T);
  // One order serves every row; only its channel id is changed in the loop below.
  PayOrder order{6, 2, {735, "张三", 57}, "acc9", "3", "风云", "u9", T, 0};
  using platform::Json;
  // Whether a value is text or a number is part of the expectation: 2001 wants price "6", while
  // 2002 wants 6. The rows for 2002 and 2005 differ only in role_id, where 2005 puts the role id
  // in place of the account: "735,735,2" against "acc9,735,2".
  const std::pair<int, Json> expected[] = {
      {2001, {{"price", "6"}, {"extra", "735,2001,2"}, {"server_id", "3"}}},
      {2002,
       {{"price", 6},
        {"product_id", 2},
        {"product_name", "600钻石"},
        {"custom_info", "张三_风云_600钻石"},
        {"role_id", "acc9,735,2"},
        {"zone_id", 3}}},
      {2003, {{"price", "6"}, {"product_id", "2"}, {"private", "u9,735,3,2"}, {"appuser_id", "u9"}}},
      {2004, {{"price", 6}, {"product_name", "600钻石"}, {"custom_info", "acc9,735,3,2"}}},
      {2005,
       {{"price", 6},
        {"product_id", 2},
        {"product_name", "600钻石"},
        {"custom_info", "张三_风云_600钻石"},
        {"role_id", "735,735,2"},
        {"zone_id", 3}}},
      {2006, {{"price", "6"}, {"product_name", "600钻石"}, {"extra", "735,3,2," + t}}},
      {2007,
       {{"price", "6"},
        {"server_id", "3"},
        {"product_name", "600钻石"},
        {"product_id", "2"},
        {"pay_desc", "3,735,2007," + t}}},
      {2008,
       {{"price", "6"},
        {"product_id", 2},
        {"product_name", "600钻石"},
        {"custom_info", "acc9,735,3,2," + t},
        {"role_id", "acc9"}}},
      {2009, {{"price", "6"}, {"extra", "acc9,735,3,2"}}},
      {2010,
       {{"price", "6"},
        {"orderName", "600钻石"},
        {"orderDesc", "600钻石"},
        {"userParam", "u9,3,735,2010,2," + t}}},
  };
  for (const auto& [id, record] : expected) {
    order.channelId = id;
    const IosChannel* channel = iosChannel(id);
    // Stops the test on an unknown id, since the channel is dereferenced next.
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(iosPayRecord(*channel, order), record) << id;
  }
}

// For the diamonds of the table above, custom_info was "张三_风云_600钻石". For the month card these two
// channels drop the role and server names and repeat the bare product name.
TEST(ChannelPaymentTest, TheMonthCardOf2002And2005IsNamedMonthCardTwice) {
  PayOrder order{30, 1, {735, "张三", 57}, "acc9", "3", "风云", "u9", 0, 0};
  for (int id : {2002, 2005}) {
    platform::Json record = iosPayRecord(*iosChannel(id), order);
    EXPECT_EQ(record["product_name"], "月卡") << id;
    EXPECT_EQ(record["custom_info"], "月卡") << id;
    EXPECT_EQ(record["price"], 30) << id;
  }
}

TEST(ChannelPaymentTest, AnIosAdapterChargesWithTheConnectionRecordAndTheClock) {
  ChannelClient client({2010, "ios"});
  client.holdRole(735, "张三", 57);
  client.pressLogin();
  client.first_login() = true;
  client.fire(bridge::kIosSdk, bridge::kLoginSlot, {"success", "u9", "t9"});
  // A price with a fraction: 6.5 stays "6.5" as text and gives 6.5 × 100 = 650 diamonds in both
  // order names.
  client.facade().charge(6.5, 3);
  // The record carries whole seconds, so the clock's fraction is cut off before comparing.
  long long now = static_cast<long long>(clockSecondsOf(client.ctx()));
  platform::BridgeArgs args = chargeArgs(client, bridge::kIosSdk, bridge::kCharge);
  ASSERT_EQ(args.size(), 1u);
  EXPECT_EQ(args[0], (platform::Json{{"price", "6.5"},
                                     {"orderName", "650钻石"},
                                     {"orderDesc", "650钻石"},
                                     {"userParam", "u9,3,735,2010,3," + std::to_string(now)}}));
}

TEST(ChannelPaymentTest, TheChargeCallbackShowsTheTopUpOnlyWhereTheChannelSaysSo) {
  for (int id = 2001; id <= 2010; ++id) {
    ChannelClient client({id, "ios"});
    client.fire(bridge::kIosSdk, bridge::kChargeSlot, {"success"});
    // The other four channels, 2002, 2004, 2005 and 2008, must show nothing on success. No charge
    // is made first, so the message depends on the callback and the channel alone.
    bool shows = id == 2001 || id == 2003 || id == 2006 || id == 2007 || id == 2009 || id == 2010;
    EXPECT_EQ(client.shownMessages(),
              shows ? std::vector<std::string>{"充值成功"} : std::vector<std::string>{})
        << id;
  }
}

}  // namespace
}  // namespace client::testing
