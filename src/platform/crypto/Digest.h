#pragma once
// Message digests.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// MD5 of `data` as 32 lowercase hexadecimal digits.
std::string md5Hex(std::string_view data);
// SHA-256 of `data`.
std::array<std::uint8_t, 32> sha256(std::string_view data);
// SHA-256 of `data` as 64 lowercase hexadecimal digits.
std::string sha256Hex(std::string_view data);
// Lowercase hexadecimal of raw bytes.
std::string toHex(std::string_view bytes);

}  // namespace platform
