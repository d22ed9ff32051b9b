#pragma once
// Lets a desktop run pose as a phone build of the channel its bridge settings
// name (CLIENT_CHANNEL_ID, CLIENT_SDK_TYPE): the device then reports that
// channel's platform, an iOS channel's SDK answers with that channel's login
// values, and the build settings carry the channel. Without a pose everything
// is handed through unchanged.
//
//   client::DesktopChannelPose pose(desktopBridge, desktopDevice);
//   platform.bridge = &pose.bridge();
//   platform.device = &pose.device();
//   ... make the context ...
//   pose.applyTo(buildOf(ctx));

#include <memory>
#include <optional>

#include "client/core/BuildSettings.h"
#include "client/sdk/channels/ChannelPose.h"
#include "client/sdk/channels/ChannelPoseBridge.h"
#include "client/sdk/channels/ChannelPoseDevice.h"
#include "platform/bridge/DesktopBridge.h"

namespace client {

class DesktopChannelPose {
 public:
  DesktopChannelPose(platform::DesktopBridge& bridge, platform::DeviceInfoSource& device);

  // The bridge and the device the client is to be given.
  platform::NativeBridge& bridge();
  platform::DeviceInfoSource& device();
  const std::optional<ChannelPose>& pose() const { return pose_; }
  // Sets the posed channel in `build`; nothing without a pose.
  void applyTo(BuildSettings& build) const;

 private:
  platform::DesktopBridge& bridge_;
  platform::DeviceInfoSource& device_;
  std::optional<ChannelPose> pose_;
  std::unique_ptr<ChannelPoseDevice> posedDevice_;
  std::unique_ptr<ChannelPoseBridge> posedBridge_;
};

}  // namespace client
