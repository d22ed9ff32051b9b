#pragma once
// The device information of a desktop: platform "other", names from uname(),
// and a device id made once from secure random bytes and kept in the writable folder.

#include "platform/crypto/SecureRandom.h"
#include "platform/device/DeviceInfo.h"
#include "platform/files/FileUtils.h"

namespace platform {

class DesktopDeviceInfo final : public DeviceInfoSource {
 public:
  // Reads the id from `files`' writable folder ("device_id"), making and storing one when missing.
  DesktopDeviceInfo(FileUtils& files, SecureRandom& random);
  const DeviceInfo& deviceInfo() const override { return info_; }

  static constexpr const char* kDeviceIdFile = "device_id";

 private:
  DeviceInfo info_;
};

}  // namespace platform
