#include <gtest/gtest.h>

#include <thread>

#include "platform/bridge/BridgeCalls.h"
#include "platform/bridge/DesktopBridge.h"
#include "platform/bridge/ScriptedBridge.h"

namespace platform {
namespace {

using namespace platform::bridge;

TEST(ScriptedBridgeTest, RecordsCallsAndAnswersWhatWasSet) {
  ScriptedBridge native;
  native.answer(kAndroidActivity, kGetChannelID, {true, "86"});
  EXPECT_EQ(native.call(kAndroidActivity, kGetChannelID).value, "86");
  // A method without a set answer still returns a result, marked as failed, and the call is
  // recorded all the same.
  BridgeResult unset = native.call(kAndroidActivity, kGetSpecialType);
  EXPECT_FALSE(unset.success);
  native.call(kAndroidActivity, kBuy,
              {"1001", "名字", "5", "钻石", "d", 600, 600, "2", "http://pay/rpc/rpc_pay.php"});
  auto buys = native.callsOf(kAndroidActivity, kBuy);
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys[0].args.size(), 9u);
  EXPECT_EQ(buys[0].args[5], 600);
  // Numbers must stay numbers in the record: 600 may not turn into text or a floating value on the
  // way.
  EXPECT_TRUE(buys[0].args[5].is_number_integer());
  // Three calls in all: the answered one, the unanswered one and the purchase.
  EXPECT_EQ(native.calls().size(), 3u);
}

TEST(ScriptedBridgeTest, CallbacksRunOnlyFromPumpAndOnlyOnce) {
  ScriptedBridge native;
  std::vector<std::string> heard;
  // Nothing is registered yet, so the event is refused; "early" must not turn up in the later
  // pumps either.
  EXPECT_FALSE(native.fire(kAndroidActivity, kLoginSlot, {"early"}));
  native.call(
      kAndroidActivity, kSetCallBack, {},
      {{kLoginSlot, [&](const BridgeArgs& v) { heard.push_back("login " + v[0].get<std::string>()); }},
       {kSwitchSlot, [&](const BridgeArgs&) { heard.push_back("switch"); }},
       {kUnusedSlot, nullptr},
       {kLogoutSlot, [&](const BridgeArgs&) { heard.push_back("logout"); }}});
  // The record names all four slots in the order given, even the one with a null callback, which
  // the bridge does not hold as callable.
  EXPECT_EQ(native.callsOf(kAndroidActivity, kSetCallBack)[0].slots,
            (std::vector<std::string>{"login", "switch", "unused", "logout"}));
  EXPECT_FALSE(native.holds(kAndroidActivity, kUnusedSlot));
  // fire() returning true means the event was queued for a held slot, not that the callback has
  // run.
  EXPECT_TRUE(native.fire(kAndroidActivity, kLoginSlot, {R"({"result":"success"})"}));
  EXPECT_TRUE(native.fire(kAndroidActivity, kLogoutSlot, {}));
  EXPECT_FALSE(native.fire(kIosSdk, kLoginSlot, {}));  // slots belong to their class
  EXPECT_TRUE(heard.empty());
  native.pump();
  EXPECT_EQ(heard, (std::vector<std::string>{R"(login {"result":"success"})", "logout"}));
  // The first pump emptied the queue, so a second one adds nothing and the count stays at 2.
  native.pump();
  EXPECT_EQ(heard.size(), 2u);
}

TEST(ScriptedBridgeTest, FiringFromAnotherThreadIsDeliveredOnThePumpingThread) {
  ScriptedBridge native;
  std::thread::id ranOn;
  native.call(kIosSdk, kSetCallback, {},
              {{kChargeSlot, [&](const BridgeArgs&) { ranOn = std::this_thread::get_id(); }}});
  std::thread store([&] { native.fire(kIosSdk, kChargeSlot, {"receipt"}); });
  // Joining first makes sure the event is queued before the checks, so a callback run on the wrong
  // thread would already show.
  store.join();
  // A default-made id stands for no thread, which here means the callback has not run.
  EXPECT_EQ(ranOn, std::thread::id());
  native.pump();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(DesktopBridgeTest, AnswersFromItsSettingsAndTheDevice) {
  DeviceInfo device{"other", "0123456789abcdef0123456789abcdef", "desk", "x86_64", "Linux", "6.1"};
  DesktopBridge native(DesktopBridgeSettings{}, device);
  EXPECT_EQ(native.call(kAndroidActivity, kGetChannelID).value, "11111");
  EXPECT_EQ(native.call(kAndroidActivityBase, kGetDeviceID).value, device.deviceId);
  BridgeResult channel = native.call(kIosSdk, kGetChannelId);
  EXPECT_EQ(channel.value["platform"], "android");
  EXPECT_EQ(native.call(kIosSdk, kGetInfo).value["udid"], device.deviceId);
  EXPECT_FALSE(native.call(kAndroidActivity, "noSuchMethod").success);
  EXPECT_FALSE(native.call("Nobody", kGetChannelID).success);

  // Without a device id the call fails rather than succeeding with an empty text.
  DesktopBridge noId(DesktopBridgeSettings{}, DeviceInfo{});
  EXPECT_FALSE(noId.call(kAndroidActivityBase, kGetDeviceID).success);
}

TEST(DesktopBridgeTest, ChannelLoginSucceedsThroughTheCallbackAtTheNextPump) {
  DesktopBridge native(DesktopBridgeSettings{}, DeviceInfo{"other", "id", "desk", "", "", ""});
  std::optional<Json> payload;
  native.call(kAndroidActivity, kSetCallBack, {},
              {{kLoginSlot, [&](const BridgeArgs& v) { payload = parseJson(v.at(0).get<std::string>()); }}});
  // The call succeeds at once, but the outcome of the login comes separately through the login
  // slot.
  EXPECT_TRUE(native.call(kAndroidActivity, kGameLogin).success);
  EXPECT_FALSE(payload);
  native.pump();
  ASSERT_TRUE(payload);
  EXPECT_EQ((*payload)["result"], "success");
  EXPECT_EQ((*payload)["cid"], "11111");

  std::string charge;
  native.call(kIosSdk, kSetCallback, {}, {{kChargeSlot, [&](const BridgeArgs& v) { charge = v.at(0); }}});
  // A charge on the desktop is answered too, with "fail", so a caller waiting on the slot is not
  // left hanging.
  native.call(kIosSdk, kCharge, {Json{{"pro_info", "p6"}}});
  native.pump();
  EXPECT_EQ(charge, "fail");
}

TEST(DesktopBridgeTest, SettingsComeFromTheFileThenTheEnvironment) {
  // One variable is set, so the channel shows the environment winning over the file while the
  // other two values come from the file.
  auto env = [](const char* name) -> std::optional<std::string> {
    if (std::string(name) == "CLIENT_CHANNEL_ID") return "2050";
    return std::nullopt;
  };
  auto settings =
      loadDesktopBridgeSettings(env, R"({"sdk_type":"appstore","channel_id":1,"special_type":3})");
  EXPECT_EQ(settings.sdkType, "appstore");
  EXPECT_EQ(settings.channelId, "2050");
  // The file holds the number 3 and the setting is text, so numbers are accepted and turned into
  // "3".
  EXPECT_EQ(settings.specialType, "3");
  // Text that is not JSON is passed over and the built-in defaults remain.
  auto defaults = loadDesktopBridgeSettings([](const char*) { return std::nullopt; }, "not json");
  EXPECT_EQ(defaults.sdkType, "android");
  EXPECT_EQ(defaults.channelId, "11111");
}

}  // namespace
}  // namespace platform
