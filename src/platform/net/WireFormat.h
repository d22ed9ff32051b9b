#pragma once
// The byte form of game messages on the socket, shared by the client and the
// scripted peers (see docs/protocol.md):
//   frame  = length (u32, big-endian) + message id (u32, big-endian) + body
//   length = 4 + body size, so it counts the id and the body
// Integers in the body are big-endian two's complement; a text is a u16
// big-endian byte count followed by that many UTF-8 bytes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::wire {

inline constexpr std::size_t kLengthBytes = 4;
inline constexpr std::size_t kIdBytes = 4;
inline constexpr std::size_t kHeaderBytes = kLengthBytes + kIdBytes;
// The largest body either side accepts; a longer frame closes the connection.
inline constexpr std::size_t kMaxBodyBytes = 1u << 20;
inline constexpr std::size_t kMaxTextBytes = 0xFFFF;
inline constexpr std::int64_t kMaxMessageId = 0x7FFFFFFF;

inline void putU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value >> 8));
  out.push_back(static_cast<std::uint8_t>(value));
}

inline void putU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value >> 24));
  out.push_back(static_cast<std::uint8_t>(value >> 16));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
  out.push_back(static_cast<std::uint8_t>(value));
}

// Reads a big-endian u16/u32 at `at`; the caller has checked the bounds.
inline std::uint16_t getU16(const std::uint8_t* at) {
  return static_cast<std::uint16_t>((at[0] << 8) | at[1]);
}

inline std::uint32_t getU32(const std::uint8_t* at) {
  return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) |
         std::uint32_t{at[3]};
}

// The field letters: c h i signed 8/16/32-bit, C H I unsigned, s text.
struct FieldLetter {
  std::size_t bytes = 0;  // 0 for a text
  bool isSigned = false;
  bool isText = false;
};

// Nothing when `letter` is not a field letter.
inline std::optional<FieldLetter> fieldLetter(char letter) {
  switch (letter) {
    case 'c':
      return FieldLetter{1, true, false};
    case 'C':
      return FieldLetter{1, false, false};
    case 'h':
      return FieldLetter{2, true, false};
    case 'H':
      return FieldLetter{2, false, false};
    case 'i':
      return FieldLetter{4, true, false};
    case 'I':
      return FieldLetter{4, false, false};
    case 's':
      return FieldLetter{0, false, true};
    default:
      return std::nullopt;
  }
}

// The whole frame for one message: header and body.
inline std::vector<std::uint8_t> encodeFrame(int messageId, std::span<const std::uint8_t> body) {
  std::vector<std::uint8_t> frame;
  frame.reserve(kHeaderBytes + body.size());
  putU32(frame, static_cast<std::uint32_t>(kIdBytes + body.size()));
  putU32(frame, static_cast<std::uint32_t>(messageId));
  frame.insert(frame.end(), body.begin(), body.end());
  return frame;
}

}  // namespace platform::wire
