/*
 * Computes an MD5 digest of the given bytes and returns it as 32 hexadecimal digits. The input is
 * copied, padded to whole 64-byte blocks and fed block by block through 64 mixing steps that
 * update four running words. Those words, written low byte first, are the digest.
 */
#include "client/modules/login/LoginSign.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace client {
namespace {

constexpr std::array<std::uint32_t, 64> kShifts = {
    7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
    14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
    4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};

// The count must lie within 1 to 31, because 0 would shift by 32, which is undefined; kShifts
// holds 4 to 23.
std::uint32_t rotateLeft(std::uint32_t x, std::uint32_t c) { return (x << c) | (x >> (32 - c)); }

std::array<std::uint32_t, 64> sineTable() {
  std::array<std::uint32_t, 64> k{};
  for (std::size_t i = 0; i < k.size(); ++i) {
    k[i] = static_cast<std::uint32_t>(
        std::floor(std::fabs(std::sin(static_cast<double>(i + 1))) * 4294967296.0));
  }
  return k;
}

}  // namespace

std::string loginSign(const std::string& joined) {
  const std::array<std::uint32_t, 64> kSines = sineTable();
  std::vector<std::uint8_t> data(joined.begin(), joined.end());
  // Taken before padding, since the digest covers the message's own length: 3 bytes give 24 bits.
  std::uint64_t bitLength = static_cast<std::uint64_t>(data.size()) * 8;
  // A 3-byte text gets 0x80 and 52 zeros to reach 56, and the length fills the block to 64. A
  // 56-byte text leaves no room for the length and grows to 128.
  data.push_back(0x80);
  while (data.size() % 64 != 56) data.push_back(0);
  for (int i = 0; i < 8; ++i) data.push_back(static_cast<std::uint8_t>(bitLength >> (8 * i)));
  std::uint32_t a0 = 0x67452301, b0 = 0xefcdab89, c0 = 0x98badcfe, d0 = 0x10325476;
  for (std::size_t chunk = 0; chunk < data.size(); chunk += 64) {
    std::uint32_t m[16];
    for (std::size_t i = 0; i < 16; ++i) {
      const std::uint8_t* p = &data[chunk + i * 4];
      m[i] = std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
             (std::uint32_t{p[3]} << 24);
    }
    std::uint32_t a = a0, b = b0, c = c0, d = d0;
    for (std::uint32_t i = 0; i < 64; ++i) {
      std::uint32_t f;
      std::uint32_t g;
      if (i < 16) {
        f = (b & c) | (~b & d);
        g = i;
      } else if (i < 32) {
        f = (d & b) | (~d & c);
        g = (5 * i + 1) % 16;
      } else if (i < 48) {
        f = b ^ c ^ d;
        g = (3 * i + 5) % 16;
      } else {
        f = c ^ (b | ~d);
        g = (7 * i) % 16;
      }
      // Needs the old a, so it must come before the words are shifted along; the sums wrap modulo
      // 2^32, as MD5 requires.
      f = f + a + kSines[i] + m[g];
      a = d;
      d = c;
      c = b;
      b = b + rotateLeft(f, kShifts[i]);
    }
    a0 += a;
    b0 += b;
    c0 += c;
    d0 += d;
  }
  std::string hex;
  char byte[3];
  for (std::uint32_t word : {a0, b0, c0, d0}) {
    // The low byte goes first, so a word 0x67452301 prints as 01234567.
    for (int i = 0; i < 4; ++i) {
      std::snprintf(byte, sizeof byte, "%02x", (word >> (8 * i)) & 0xff);
      hex += byte;
    }
  }
  return hex;
}

}  // namespace client
