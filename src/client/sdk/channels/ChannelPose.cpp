/*
 * Decides which phone build, if any, a desktop run imitates. The channel id text is parsed
 * strictly, then matched against the App Store edition, the iOS table and the Android types, in
 * that order.
 */
#include "client/sdk/channels/ChannelPose.h"

#include <charconv>

#include "client/core/BuildSettings.h"
#include "client/sdk/channels/IosChannel.h"

namespace client {
namespace {

constexpr int kDevelopmentChannel = 11111;
constexpr int kAppStoreChannel = 2050;

std::optional<int> channelNumber(const std::string& text) {
  int id = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text must be digits with an optional minus sign: "2001x" stops early and is
  // rejected, as is an empty text.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return id;
}

}  // namespace

std::optional<ChannelPose> ChannelPose::of(const std::string& channelIdText, const std::string& sdkType) {
  auto id = channelNumber(channelIdText);
  if (!id || *id == kDevelopmentChannel) return std::nullopt;
  // The App Store edition: an iPhone build of type "appstore"; the desktop bridge answers its `Sdk` reads.
  if (*id == kAppStoreChannel && sdkType == "appstore") return ChannelPose{"ios", "appstore", *id};
  // An iOS channel id wins over the type: 2001 with "android" still poses as iOS, and 2001 with
  // "appstore" gets the type "ios".
  if (iosChannel(*id) != nullptr) return ChannelPose{"ios", sdkType == "appstore" ? "ios" : sdkType, *id};
  if (sdkType == "android" || sdkType == "fanti" || sdkType == "rura")
    return ChannelPose{"android", sdkType, *id};
  return std::nullopt;
}

void ChannelPose::applyTo(BuildSettings& build) const {
  build.VARNOLT_SDK_TYPE = sdkType;
  build.VARNOLT_SDK_CHANNEL_ID = channelId;
}

}  // namespace client
