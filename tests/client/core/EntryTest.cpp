/*
 * Runs the client's start sequence under different platforms, build types and bridge answers, and
 * checks what it leaves in the settings, build values, console and alerts. The harness is created
 * unstarted, so each test arranges its conditions first and then calls Entry::run() itself or
 * start(). Anything set after that call would come too late for that run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "client/ClientContext.h"
#include "client/Entry.h"
#include "client/core/ClientHarness.h"
#include "client/core/ports/AlertService.h"
#include "platform/bridge/BridgeCalls.h"

namespace client::testing {
namespace {

using platform::BridgeResult;
using platform::Json;
namespace calls = platform::bridge;

// The first run sets the recent servers to 0 and stores is_delete_server_list. With that flag
// present, the second run leaves the newly written 12 alone.
TEST(EntryTest, FirstRunResetsTheRecentServersOnceAndTheStartReachesLogin) {
  ClientHarness client;
  client.settings().setText("last_login_server1", "12");
  EXPECT_TRUE(Entry(client.ctx()).run());
  EXPECT_EQ(client.settings().getText("last_login_server1"), "0");
  EXPECT_EQ(client.settings().getText("last_login_server3"), "0");
  EXPECT_TRUE(client.settings().getBool("is_delete_server_list"));
  EXPECT_EQ(gameContrlOf(client.ctx()).stateName(), "Login_State");
  EXPECT_EQ(client.console().lines().front(), "Wecome ! Now initialization....");
  client.settings().setText("last_login_server1", "12");
  Entry(client.ctx()).run();
  EXPECT_EQ(client.settings().getText("last_login_server1"), "12");
}

TEST(EntryTest, AndroidReadsTheChannelAndEditionAndAFailedReadKeepsTheDefault) {
  ClientHarness client("android");
  // The channel id arrives as text and is stored as a number. Nothing else is scripted, so the
  // special edition and the device id keep their defaults.
  client.bridge().answer(calls::kAndroidActivity, calls::kGetChannelID, BridgeResult{true, Json("2003")});
  Entry(client.ctx()).run();
  EXPECT_EQ(buildOf(client.ctx()).VARNOLT_SDK_CHANNEL_ID, 2003);
  EXPECT_EQ(buildOf(client.ctx()).VARNOLT_IS_SPECIAL, 1);
  EXPECT_EQ(infoOf(client.ctx()).plat_id, kPlatformAndroid);
  EXPECT_EQ(infoOf(client.ctx()).device_id, "");
}

TEST(EntryTest, AnAndroidBuildOfAnotherTypeReadsNothing) {
  ClientHarness client("android");
  // Has to be set before the run, which decides by this type whether to ask the bridge. An answer
  // is ready, yet the channel stays 11111 and the empty call list proves that no question was
  // sent.
  buildOf(client.ctx()).VARNOLT_SDK_TYPE = "fanti";
  client.bridge().answer(calls::kAndroidActivity, calls::kGetChannelID, BridgeResult{true, Json("2003")});
  Entry(client.ctx()).run();
  EXPECT_EQ(buildOf(client.ctx()).VARNOLT_SDK_CHANNEL_ID, 11111);
  EXPECT_TRUE(client.bridge().callsOf(calls::kAndroidActivity, calls::kGetChannelID).empty());
}

TEST(EntryTest, AnIosBuildReportedAsAppStoreRunsTheAppStoreStepsAndAFailedInfoStops) {
  ClientHarness client("ios");
  buildOf(client.ctx()).VARNOLT_SDK_TYPE = "ios";
  // The order matters: the platform in this answer switches the type from ios to appstore, and
  // only then is the version type read. That second answer also replaces channel 2005 with 2006.
  client.bridge().answer(calls::kIosSdk, calls::kGetChannelId,
                         BridgeResult{true, Json{{"platform", "appstore"}, {"cid", "2005"}}});
  client.bridge().answer(calls::kIosSdk, calls::kGetVersionType,
                         BridgeResult{true, Json{{"version", "2"}, {"cid", "2006"}, {"special", "3"}}});
  // No device info is scripted, and the App Store start can't do without it: run() returns false,
  // the client stays unstarted, and confirming the single alert asks to quit.
  EXPECT_FALSE(Entry(client.ctx()).run());
  EXPECT_EQ(buildOf(client.ctx()).VARNOLT_SDK_TYPE, "appstore");
  EXPECT_EQ(buildOf(client.ctx()).VARNOLT_APPSTORE_TYPE, 2);
  EXPECT_EQ(buildOf(client.ctx()).VARNOLT_SDK_CHANNEL_ID, 2006);
  EXPECT_EQ(buildOf(client.ctx()).VARNOLT_IS_SPECIAL, 3);
  EXPECT_TRUE(client.console().contains("getVersionType 2 2006"));
  EXPECT_FALSE(client.ctx().started());
  ASSERT_EQ(client.alerts().shown().size(), 1u);
  EXPECT_EQ(client.alerts().shown()[0].text, "初始化游戏失败，请重启游戏");
  client.alerts().confirmLast();
  EXPECT_TRUE(client.ctx().quitRequested());
}

// Only the device info is answered here and the start still succeeds, so a failed read of the
// version type doesn't stop it. The line break at the end of the address must not reach the stored
// value.
TEST(EntryTest, AppStoreDeviceInfoLosesItsLineBreaks) {
  ClientHarness client("ios");
  buildOf(client.ctx()).VARNOLT_SDK_TYPE = "appstore";
  client.bridge().answer(calls::kIosSdk, calls::kGetInfo,
                         BridgeResult{true, Json{{"name", "iPhone"}, {"ip", "10.0.0.1\n"}, {"udid", "u"}}});
  EXPECT_TRUE(Entry(client.ctx()).run());
  EXPECT_EQ(buildOf(client.ctx()).device_info.ip, "10.0.0.1");
  EXPECT_EQ(buildOf(client.ctx()).device_info.name, "iPhone");
  EXPECT_TRUE(client.ctx().started());
}

TEST(EntryTest, ResourceVersionFallsBackOnTheBuiltInOne) {
  ClientHarness client;
  client.start();
  EXPECT_EQ(infoOf(client.ctx()).res_version, 10000);
  EXPECT_EQ(infoOf(client.ctx()).device_id, "unknow device");
  ClientHarness updated;
  // A saved resource version takes precedence over the built-in 10000, provided it is saved before
  // the start.
  updated.settings().setInt("res_version", 10003);
  updated.start();
  EXPECT_EQ(infoOf(updated.ctx()).res_version, 10003);
}

TEST(EntryTest, TheErrorTracePrintsTheBlockAndReturnsTheMessage) {
  console::Capture capture;
  EXPECT_EQ(Entry::traceError("boom", "at start"), "boom");
  auto lines = capture.lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], std::string(40, '-'));
  EXPECT_NE(lines[1].find("boom"), std::string::npos);
  EXPECT_EQ(lines[2], "at start");
  EXPECT_EQ(lines[3], std::string(40, '-'));
}

// An update check that fails as it starts.
class ThrowingUpdate final : public UpdateService {
 public:
  // Throws at once and never calls the function it was given.
  void start(std::function<void()>) override { throw std::runtime_error("update folder unreadable"); }
};

TEST(EntryTest, AFailingStartPrintsTheErrorTraceAndTheFailureGoesOn) {
  ClientHarness client;
  // The context takes ownership, and the replacement must be in place before run() reaches the
  // update check.
  client.ctx().setUpdateService(std::make_unique<ThrowingUpdate>());
  console::Capture capture;
  EXPECT_THROW(Entry(client.ctx()).run(), std::runtime_error);
  auto lines = capture.lines();
  // Other lines may come before the trace, so its first dashed line is searched for. At least four
  // lines must follow from there before the message and the place are read by index. The closing
  // dashes are the last output, and the exception still reaches the caller.
  auto dashes = std::find(lines.begin(), lines.end(), std::string(40, '-'));
  ASSERT_NE(dashes, lines.end());
  ASSERT_GE(lines.end() - dashes, 4);
  EXPECT_NE(dashes[1].find("update folder unreadable"), std::string::npos);
  EXPECT_NE(dashes[2].find("update check"), std::string::npos);
  EXPECT_EQ(lines.back(), std::string(40, '-'));
}

}  // namespace
}  // namespace client::testing
