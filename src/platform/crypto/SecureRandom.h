#pragma once
// Random bytes fit for keys and nonces (the operating system's generator).

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

class SecureRandom {
 public:
  virtual ~SecureRandom() = default;
  // `count` random bytes; nothing when the generator failed.
  virtual std::optional<std::string> bytes(std::size_t count) = 0;
};

// The kernel's generator (getrandom), which the TLS library seeds from too: taken
// directly, a start-up does not set up that library's own generator and read its
// configuration for the device id.
class SystemSecureRandom final : public SecureRandom {
 public:
  std::optional<std::string> bytes(std::size_t count) override;
};

}  // namespace platform
