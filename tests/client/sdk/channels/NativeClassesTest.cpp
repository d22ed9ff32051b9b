// The native classes' operations over a scripted bridge: what they read back
// and how they fail.

#include <gtest/gtest.h>

#include "client/sdk/channels/AndroidActivity.h"
#include "client/sdk/channels/IosSdk.h"
#include "platform/bridge/BridgeCalls.h"
#include "platform/bridge/ScriptedBridge.h"

namespace client {
namespace {

namespace bridge = platform::bridge;

TEST(NativeClassesTest, ResultsAreReadOnlyOnSuccessAndOfTheirKind) {
  platform::ScriptedBridge scripted;
  AndroidActivity activity(&scripted);
  IosSdk sdk(&scripted);
  // Nothing has been scripted yet, so these reads fail and must give no value rather than an empty
  // text.
  EXPECT_EQ(activity.getChannelID(), std::nullopt);
  EXPECT_EQ(activity.getDeviceID(), std::nullopt);
  EXPECT_EQ(sdk.getChannelId(), std::nullopt);

  // A number is accepted where a text is read: 78 becomes "78". The next answer does hold a value,
  // but its failure flag makes it count as none.
  scripted.answer(bridge::kAndroidActivity, bridge::kGetChannelID, {true, 78});
  scripted.answer(bridge::kAndroidActivity, bridge::kGetSpecialType, {false, "3"});
  // The device id is scripted under the base class, which is where getDeviceID has to call.
  scripted.answer(bridge::kAndroidActivityBase, bridge::kGetDeviceID, {true, "imei-1"});
  // A text where a record is expected is refused even though the call succeeded.
  scripted.answer(bridge::kIosSdk, bridge::kGetChannelId, {true, "not a record"});
  scripted.answer(bridge::kIosSdk, bridge::kGetInfo, {true, {{"udid", "u"}}});
  EXPECT_EQ(activity.getChannelID(), "78");
  EXPECT_EQ(activity.getSpecialType(), std::nullopt);
  EXPECT_EQ(activity.getDeviceID(), "imei-1");
  EXPECT_EQ(sdk.getChannelId(), std::nullopt);
  EXPECT_EQ(sdk.getInfo(), (platform::Json{{"udid", "u"}}));
}

TEST(NativeClassesTest, CallbacksAreHandedOverUnderTheirSlots) {
  platform::ScriptedBridge scripted;
  int logins = 0;
  AndroidActivity(&scripted).setCallBack([&](const platform::BridgeArgs&) { ++logins; }, {}, {});
  auto handed = scripted.callsOf(bridge::kAndroidActivity, bridge::kSetCallBack);
  ASSERT_EQ(handed.size(), 1u);
  // Three callbacks fill four slots, with "unused" between switch and logout. On Android an empty
  // callback still has its slot named, but nothing is held under it.
  EXPECT_EQ(handed[0].slots, (std::vector<std::string>{"login", "switch", "unused", "logout"}));
  EXPECT_FALSE(scripted.holds(bridge::kAndroidActivity, bridge::kSwitchSlot));

  // The iOS class differs: empty callbacks are left out, so only "charge" is handed over.
  IosSdk(&scripted).setCallback({}, {}, [](const platform::BridgeArgs&) {});
  EXPECT_EQ(scripted.callsOf(bridge::kIosSdk, bridge::kSetCallback)[0].slots,
            std::vector<std::string>{"charge"});

  ASSERT_TRUE(scripted.fire(bridge::kAndroidActivity, bridge::kLoginSlot, {"{}"}));
  EXPECT_EQ(logins, 0) << "only the pump delivers";
  scripted.pump();
  EXPECT_EQ(logins, 1);
}

// A missing bridge is an ordinary failure: operations return false and reads return no value, with
// no crash.
TEST(NativeClassesTest, WithoutABridgeEveryCallFails) {
  AndroidActivity activity(nullptr);
  IosSdk sdk(nullptr);
  EXPECT_FALSE(activity.gameLogin());
  EXPECT_FALSE(activity.openWebView("http://127.0.0.1/kefu"));
  EXPECT_EQ(activity.getChannelID(), std::nullopt);
  EXPECT_FALSE(sdk.login());
  EXPECT_FALSE(sdk.charge({{"price", "6"}}));
}

}  // namespace
}  // namespace client
