/*
 * Checks how the JSON tail of a channel login answer becomes the answer given to the channel
 * adapter, first by calling the conversion directly and then through a started client. A tail that
 * does not fit yields nothing, and a refused head keeps the adapter out of it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "client/ClientCfg.h"
#include "client/core/BuildSettings.h"
#include "client/core/ClientHarness.h"
#include "client/core/ClientInfo.h"
#include "client/modules/login/LoginController.h"
#include "client/modules/login/LoginRspJson.h"
#include "client/sdk/LocalSDK.h"
#include "client/sdk/SDKRequire.h"
#include "client/sdk/sdkUtils.h"

namespace client {
namespace {

TEST(LoginRspJsonTest, BuildsTheChannelAnswerOrNothing) {
  std::optional<std::string> built = loginRspFromTail(R"({"content":{"user_id":"u7","access_token":"t9"}})");
  ASSERT_TRUE(built);
  // Compared as parsed JSON, so key order and spacing do not matter. user_id becomes uid,
  // access_token becomes token, and code is 0.
  EXPECT_EQ(nlohmann::json::parse(*built),
            nlohmann::json({{"code", 0}, {"loginInfo", {{"uid", "u7"}, {"token", "t9"}}}}));
  // Both values must be present and usable: a lone user_id fails, and so does a user_id that is an
  // object.
  for (const char* bad : {"", "{", "[]", "{}", R"({"content":"x"})", R"({"content":{"user_id":"u"}})",
                          R"({"content":{"user_id":{},"access_token":"t"}})"}) {
    EXPECT_FALSE(loginRspFromTail(bad)) << bad;
  }
}

// Takes the place of the channel's adapter and appends what it is handed to a list owned by the
// test.
class RecordingAdapter : public LocalSDK {
 public:
  RecordingAdapter(ClientContext& ctx, std::vector<std::string>& answers)
      : LocalSDK(ctx), answers_(answers) {}
  const std::string& name() const override { return name_; }
  void loginRsp(const std::string& json) override { answers_.push_back(json); }

 private:
  std::vector<std::string>& answers_;
  std::string name_ = "SingleSDK";
};

TEST(LoginRspJsonTest, RefusedHeadHandsNothingToTheChannelButKeepsTheAccount) {
  testing::ClientHarness client;
  client.start();
  infoOf(client.ctx()).plat_id = kPlatformAndroid;
  buildOf(client.ctx()).VARNOLT_SDK_CHANNEL_ID = 7;
  std::vector<std::string> answers;
  SDKRequire require;
  require.add("SingleSDK",
              [&answers](ClientContext& c) { return std::make_unique<RecordingAdapter>(c, answers); });
  installChannel(client.ctx(), &require);
  ASSERT_TRUE(client.connectAndLogin());
  const std::string tail = R"({"content":{"user_id":"u7","access_token":"t9"}})";
  // Both answers carry the same tail, so only the head's code decides: -1 stores the account and
  // stops, 5 also reaches the adapter.
  ASSERT_TRUE(client.deliver(platform::recordMessage<10101>(LoginJsonAnswer{{-1, 0, 0}, "acc-r", tail})));
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(cfgOf(client.ctx()).account_id, "acc-r");
  ASSERT_TRUE(client.deliver(platform::recordMessage<10197>(LoginJsonAnswer{{5, 0, 0}, "acc-a", tail})));
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(answers[0])["loginInfo"]["token"], "t9");
  EXPECT_EQ(cfgOf(client.ctx()).account_id, "acc-a");
}

}  // namespace
}  // namespace client
