/*
 * Builds an update package in memory as a zip without compression, and signs it. storedZip writes
 * the files one after another while a directory grows beside them, then appends that directory and
 * an end record. signatureFile and publicKeyHex both derive their key from a hexadecimal seed, so
 * the same seed gives a public key that matches the signatures; they return nothing when the seed
 * is malformed or OpenSSL fails.
 */
#include "tools/devserver/update/SignedPackage.h"

#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <memory>

namespace devserver {
namespace {

std::uint32_t crc32(std::string_view data) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : data) {
    crc ^= byte;
    // The mask is all ones when the lowest bit is set and zero otherwise, so the polynomial is
    // applied without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Zip numbers are little-endian: 0x1234 goes out as 34 12.
void put16(std::string& out, std::uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void put32(std::string& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

// The fields that the local header and the central directory entry share.
void putCommon(std::string& out, const PackageFile& file, std::uint32_t crc) {
  put16(out, 20);    // version needed
  put16(out, 0);     // flags
  put16(out, 0);     // stored
  put16(out, 0);     // time
  put16(out, 0x21);  // date: 1980-01-01
  put32(out, crc);
  // Compressed and plain size, equal because the content is stored.
  put32(out, static_cast<std::uint32_t>(file.second.size()));
  put32(out, static_cast<std::uint32_t>(file.second.size()));
  put16(out, static_cast<std::uint32_t>(file.first.size()));
  put16(out, 0);  // extra length
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string storedZip(const std::vector<PackageFile>& files) {
  std::string zip;
  std::string directory;
  for (const PackageFile& file : files) {
    std::uint32_t crc = crc32(file.second);
    // Taken before this file's header is written. A local header is 30 bytes, so after a first
    // file with a 5-byte name and 10 bytes of content the next offset is 45.
    std::uint32_t offset = static_cast<std::uint32_t>(zip.size());
    put32(zip, 0x04034b50);
    putCommon(zip, file, crc);
    zip += file.first;
    zip += file.second;

    put32(directory, 0x02014b50);
    put16(directory, 20);  // made by
    putCommon(directory, file, crc);
    put16(directory, 0);  // comment length
    put16(directory, 0);  // disk
    put16(directory, 0);  // internal attributes
    put32(directory, 0);  // external attributes
    put32(directory, offset);
    directory += file.first;
  }
  // Must be read before the directory is appended, as the end record points to where it begins.
  std::uint32_t directoryOffset = static_cast<std::uint32_t>(zip.size());
  zip += directory;
  put32(zip, 0x06054b50);
  put16(zip, 0);
  put16(zip, 0);
  put16(zip, static_cast<std::uint32_t>(files.size()));
  put16(zip, static_cast<std::uint32_t>(files.size()));
  put32(zip, static_cast<std::uint32_t>(directory.size()));
  put32(zip, directoryOffset);
  put16(zip, 0);
  return zip;
}

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

// The Ed25519 key whose 32-byte seed `seedHex` spells; null when malformed.
Key keyFromSeed(std::string_view seedHex) {
  Key none(nullptr, &EVP_PKEY_free);
  // Each seed byte is two digits, so 2a becomes 2 * 16 + 10 = 42; a wrong length or a stray
  // character yields the null key that callers test for.
  if (seedHex.size() != 64) return none;
  std::array<unsigned char, 32> seed{};
  for (std::size_t i = 0; i < seed.size(); ++i) {
    int high = hexDigit(seedHex[2 * i]);
    int low = hexDigit(seedHex[2 * i + 1]);
    if (high < 0 || low < 0) return none;
    seed[i] = static_cast<unsigned char>(high * 16 + low);
  }
  return Key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, seed.data(), seed.size()),
             &EVP_PKEY_free);
}

std::string hexOf(const unsigned char* bytes, std::size_t length) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (std::size_t i = 0; i < length; ++i) {
    hex += kDigits[bytes[i] >> 4];
    hex += kDigits[bytes[i] & 15];
  }
  return hex;
}

}  // namespace

std::optional<std::string> signatureFile(std::string_view package, std::string_view seedHex) {
  Key key = keyFromSeed(seedHex);
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!key || !context) return std::nullopt;
  std::array<unsigned char, 64> signature{};
  std::size_t length = signature.size();
  // Ed25519 hashes internally: the digest argument has to stay null and the message goes in with
  // one call.
  if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
      EVP_DigestSign(context.get(), signature.data(), &length,
                     reinterpret_cast<const unsigned char*>(package.data()), package.size()) != 1) {
    return std::nullopt;
  }
  return hexOf(signature.data(), length);
}

std::optional<std::string> publicKeyHex(std::string_view seedHex) {
  Key key = keyFromSeed(seedHex);
  std::array<unsigned char, 32> raw{};
  std::size_t length = raw.size();
  if (!key || EVP_PKEY_get_raw_public_key(key.get(), raw.data(), &length) != 1) return std::nullopt;
  return hexOf(raw.data(), length);
}

}  // namespace devserver
