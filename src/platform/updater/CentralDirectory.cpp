/*
 * Finds a zip's end record by searching backwards, takes the directory's place and entry count
 * from it, and then walks the entries to collect their names. Each read is preceded by a bounds
 * check, since read16 and read32 make none themselves.
 */
#include "platform/updater/CentralDirectory.h"

#include <cstdint>

namespace platform {

namespace {

// Little-endian: the bytes 0x50 0x4b give 0x4b50. The unsigned char casts keep bytes of 0x80 and
// up from being sign-extended.
std::uint32_t read16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

std::uint32_t read32(std::string_view bytes, std::size_t at) {
  return read16(bytes, at) | read16(bytes, at + 2) << 16;
}

constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kEntrySignature = 0x02014b50;
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kEntrySize = 46;

}  // namespace

std::optional<std::vector<std::string>> centralDirectoryNames(std::string_view zip) {
  if (zip.size() < kEndSize) return std::nullopt;
  // The end record sits in the last 22 bytes plus a comment of up to 65535 bytes.
  std::size_t lowest = zip.size() > kEndSize + 65535 ? zip.size() - kEndSize - 65535 : 0;
  std::optional<std::size_t> end;
  // The decrement in the condition makes the first position tried size - 22 and the last one
  // `lowest`, without the unsigned index wrapping when that is 0.
  for (std::size_t at = zip.size() - kEndSize + 1; at-- > lowest;) {
    // The signature may also occur by chance inside the comment, so the comment length must reach
    // exactly to the end of the data.
    if (read32(zip, at) == kEndSignature && at + kEndSize + read16(zip, at + 20) == zip.size()) {
      end = at;
      break;
    }
  }
  if (!end) return std::nullopt;
  std::uint32_t count = read16(zip, *end + 10);
  std::uint32_t size = read32(zip, *end + 12);
  std::uint32_t offset = read32(zip, *end + 16);
  // These all-ones values say that the real numbers are in zip64 records.
  if (count == 0xFFFF || size == 0xFFFFFFFF || offset == 0xFFFFFFFF) return std::nullopt;
  // The sum is taken in 64 bits because two 32-bit values could wrap; the directory must end at or
  // before the end record.
  if (static_cast<std::uint64_t>(offset) + size > *end) return std::nullopt;
  std::vector<std::string> names;
  std::size_t at = offset;
  std::size_t stop = static_cast<std::size_t>(offset) + size;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (at + kEntrySize > stop || read32(zip, at) != kEntrySignature) return std::nullopt;
    std::size_t nameLength = read16(zip, at + 28);
    std::size_t extra = read16(zip, at + 30);
    std::size_t comment = read16(zip, at + 32);
    if (at + kEntrySize + nameLength + extra + comment > stop) return std::nullopt;
    names.emplace_back(zip.substr(at + kEntrySize, nameLength));
    at += kEntrySize + nameLength + extra + comment;
  }
  return names;
}

}  // namespace platform
