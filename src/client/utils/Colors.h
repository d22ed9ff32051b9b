#pragma once
// Plain colour values used by the client's widgets.

#include <cstdint>

namespace client {

struct Color3B {
  uint8_t r = 255, g = 255, b = 255;
  friend bool operator==(const Color3B&, const Color3B&) = default;
};

struct Color4B {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(const Color4B&, const Color4B&) = default;
};

}  // namespace client
