#pragma once
// A desktop run posing as a phone build of one channel: which platform the
// device then reports. Android channels need a distribution type of
// "android", "fanti" or "rura"; the iOS channels are 2001 to 2010. The
// development channel 11111 and anything else pose as nothing.

#include <optional>
#include <string>

namespace client {

struct BuildSettings;

struct ChannelPose {
  std::string platform;  // "android" or "ios"
  std::string sdkType;   // the distribution type the build then carries
  int channelId = 0;

  // Puts the pose's distribution type and channel id into the build settings (the entry
  // then reads the rest from the bridge as on a phone).
  void applyTo(BuildSettings& build) const;

  // The pose for the desktop bridge's channel id and distribution type; nothing for none.
  static std::optional<ChannelPose> of(const std::string& channelIdText, const std::string& sdkType);
};

}  // namespace client
