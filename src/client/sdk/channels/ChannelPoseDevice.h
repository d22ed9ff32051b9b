#pragma once
// The machine's device information with the platform of a channel pose.

#include "platform/device/DeviceInfo.h"

namespace client {

class ChannelPoseDevice final : public platform::DeviceInfoSource {
 public:
  ChannelPoseDevice(const platform::DeviceInfoSource& machine, const std::string& platform)
      : info_(machine.deviceInfo()) {
    info_.platform = platform;
  }
  const platform::DeviceInfo& deviceInfo() const override { return info_; }

 private:
  platform::DeviceInfo info_;
};

}  // namespace client
