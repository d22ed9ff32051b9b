/*
 * Works out the pose once, at construction, and from then on hands out either the posed bridge and
 * device or the originals. Both originals are held by reference and must outlive this object.
 */
#include "client/sdk/channels/DesktopChannelPose.h"

#include "client/sdk/channels/IosChannel.h"

namespace client {

DesktopChannelPose::DesktopChannelPose(platform::DesktopBridge& bridge, platform::DeviceInfoSource& device)
    : bridge_(bridge),
      device_(device),
      pose_(ChannelPose::of(bridge.settings().channelId, bridge.settings().sdkType)) {
  if (!pose_) return;
  posedDevice_ = std::make_unique<ChannelPoseDevice>(device, pose_->platform);
  // The App Store pose has no row here, so it reports an iOS device but keeps the desktop bridge.
  if (const IosChannel* row = iosChannel(pose_->channelId)) {
    // An empty device id would leave the posed login values without an account part.
    std::string account = device.deviceInfo().deviceId.empty() ? "desktop" : device.deviceInfo().deviceId;
    posedBridge_ = std::make_unique<ChannelPoseBridge>(bridge, *row, account);
  }
}

platform::NativeBridge& DesktopChannelPose::bridge() {
  if (posedBridge_) return *posedBridge_;
  return bridge_;
}

platform::DeviceInfoSource& DesktopChannelPose::device() {
  if (posedDevice_) return *posedDevice_;
  return device_;
}

void DesktopChannelPose::applyTo(BuildSettings& build) const {
  if (pose_) pose_->applyTo(build);
}

}  // namespace client
