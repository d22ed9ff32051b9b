// A desktop run posing as a channel build through the desktop bridge's settings.

#include "client/sdk/channels/ChannelFixture.h"
#include "client/sdk/channels/ChannelPose.h"
#include "client/sdk/channels/DesktopChannelPose.h"
#include "client/sdk/channels/IosChannel.h"

namespace client::testing {
namespace {

TEST(ChannelPoseTest, TheSettingsNameThePlatformOfThePose) {
  struct Case {
    std::string channel, sdkType;
    std::optional<std::string> platform;
  };
  // The id and the SDK type are judged together: 2050 is a pose with "appstore" but none with
  // "ios". An id outside the known channels, such as 2011, or one that is no number, such as "x",
  // gives no pose.
  const Case cases[] = {
      {"2001", "android", "ios"},    {"2010", "appstore", "ios"}, {"5", "android", "android"},
      {"7", "fanti", "android"},     {"7", "rura", "android"},    {"11111", "android", std::nullopt},
      {"2011", "ios", std::nullopt}, {"2050", "appstore", "ios"}, {"x", "android", std::nullopt},
      {"2050", "ios", std::nullopt},
  };
  for (const Case& c : cases) {
    auto pose = ChannelPose::of(c.channel, c.sdkType);
    EXPECT_EQ(pose ? std::optional(pose->platform) : std::nullopt, c.platform)
        << c.channel << " " << c.sdkType;
  }
  BuildSettings build;
  ChannelPose::of("7", "fanti")->applyTo(build);
  EXPECT_EQ(build.VARNOLT_SDK_TYPE, "fanti");
  EXPECT_EQ(build.VARNOLT_SDK_CHANNEL_ID, 7);
  // Applied to the same build as the pose before, so both fields must be overwritten and nothing
  // of channel 7 may remain.
  ChannelPose::of("2050", "appstore")->applyTo(build);  // the App Store edition
  EXPECT_EQ(build.VARNOLT_SDK_TYPE, "appstore");
  EXPECT_EQ(build.VARNOLT_SDK_CHANNEL_ID, 2050);
}

TEST(ChannelPoseTest, OnlyAPoseChangesTheDeviceAndTheBridge) {
  platform::FixedDeviceInfoSource machine(platform::DeviceInfo{"other", "dev-1", "pc", "", "Linux", "6"});
  platform::DesktopBridgeSettings settings;
  platform::DesktopBridge desktop(settings, machine.deviceInfo());
  // Without a channel id there is no pose, and the very objects passed in come back. The addresses
  // are compared because an equal copy would not do.
  DesktopChannelPose none(desktop, machine);
  EXPECT_EQ(&none.bridge(), &desktop);
  EXPECT_EQ(&none.device(), &machine);

  settings.channelId = "2001";
  platform::DesktopBridge posing(settings, machine.deviceInfo());
  DesktopChannelPose pose(posing, machine);
  // Posing replaces the platform "other" with "ios" but keeps the machine's device id.
  EXPECT_EQ(pose.device().deviceInfo().platform, "ios");
  EXPECT_EQ(pose.device().deviceInfo().deviceId, "dev-1");
  EXPECT_NE(&pose.bridge(), &posing);
}

TEST(ChannelPoseTest, APosedIosChannelLogsInWithItsOwnValues) {
  for (const IosChannel& row : iosChannels()) {
    SCOPED_TRACE(row.name);
    platform::DesktopBridgeSettings settings;
    settings.channelId = std::to_string(row.id);
    platform::DesktopBridge desktop(settings, {"ios", "dev-1", "pc", "", "Linux", "6"});
    // The posing bridge wraps the desktop one and answers for this row's channel, so each row runs
    // through its own login values.
    ChannelPoseBridge posed(desktop, row, "dev-1");
    ChannelClient client({row.id, "ios"}, &posed);
    client.pressLogin();
    client.frame();
    ASSERT_TRUE(client.sdk().isLogin());
    if (row.id == 2003) continue;  // never connects from the login
    // The message holds the row's values followed by the channel id, hence one text more than
    // messageValues has.
    std::vector<std::string> sent =
        client.sentTexts(row.loginMessage, static_cast<int>(row.messageValues.size()) + 1);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), std::to_string(row.id));
    // Leaves out the last text, the channel id checked above. Writing i + 1 on the left avoids
    // subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < sent.size(); ++i)
      EXPECT_NE(sent[i].find("dev-1"), std::string::npos) << i;
  }
}

TEST(ChannelPoseTest, APosedAndroidChannelLogsInThroughTheDesktopBridge) {
  platform::DesktopBridgeSettings settings;
  settings.channelId = "5";
  platform::DesktopBridge desktop(settings, {"android", "dev-1", "pc", "", "Linux", "6"});
  // Here the client talks to the desktop bridge directly, without a posing bridge between them.
  // The bridge supplies the device id and its own session text.
  ChannelClient client({5, "android"}, &desktop);
  client.pressLogin();
  client.frame();
  EXPECT_EQ(client.sentTexts(10101, 3), (std::vector<std::string>{"dev-1", "desktop-session", "5"}));
}

}  // namespace
}  // namespace client::testing
