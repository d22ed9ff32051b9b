#pragma once
// What the client may know about the machine it runs on.

#include <string>

namespace platform {

struct DeviceInfo {
  std::string platform;  // "android", "ios" or, on desktops, "other"
  std::string deviceId;  // stable across runs on this machine; empty when it could not be made
  std::string name;      // the machine's name
  std::string model;     // the hardware kind
  std::string systemName;
  std::string systemVersion;
};

class DeviceInfoSource {
 public:
  virtual ~DeviceInfoSource() = default;
  // The device information; the same values on every call of one run.
  virtual const DeviceInfo& deviceInfo() const = 0;
};

// Fixed values, for tests.
class FixedDeviceInfoSource final : public DeviceInfoSource {
 public:
  explicit FixedDeviceInfoSource(DeviceInfo info) : info_(std::move(info)) {}
  const DeviceInfo& deviceInfo() const override { return info_; }

 private:
  DeviceInfo info_;
};

}  // namespace platform
