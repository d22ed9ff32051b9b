/*
 * Checks digests, Ed25519 signatures, random bytes and AES-256-GCM sealing. Digests and signatures
 * are held against published values, while sealing is checked by opening what was sealed and by
 * changing one input at a time. Sealing draws its nonce from a SecureRandom passed in, so a
 * counting source can replace the system's to make the bytes predictable or the draw fail.
 * Failures come back as false or an empty optional, and the tests expect no exceptions.
 */
#include <gtest/gtest.h>

#include "platform/crypto/Digest.h"
#include "platform/crypto/SealedBox.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/crypto/Signature.h"

namespace platform {
namespace {

// Takes two digits at a time, so "d75a" gives the bytes 0xD7 and 0x5A. An odd last digit is
// dropped, and a pair that does not start with a hex digit makes std::stoi throw.
std::string fromHex(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  }
  return bytes;
}

TEST(CryptoTest, DigestsMatchKnownVectors) {
  EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
  EXPECT_EQ(md5Hex(std::string("a\0b", 3)), md5Hex(std::string("a\0b", 3)));
  // The explicit length 3 keeps the zero byte in the text; a digest that stopped at it would equal
  // that of "a".
  EXPECT_NE(md5Hex(std::string("a\0b", 3)), md5Hex("a"));
  EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(sha256("abc")[0], 0xba);
}

TEST(CryptoTest, Ed25519AcceptsOnlyTheSignedMessageUnderItsKey) {
  // The first test vector of the Ed25519 paper's RFC: an empty message.
  std::string key = fromHex("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
  std::string signature = fromHex(
      "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5"
      "f0595bbe2465"
      "5141438e7a100b");
  EXPECT_TRUE(verifyEd25519(key, "", signature));
  EXPECT_FALSE(verifyEd25519(key, "x", signature));
  std::string flipped = signature;
  // Flipping the lowest bit of one byte is the smallest change there is, and it must be enough to
  // fail the check.
  flipped[10] = static_cast<char>(flipped[10] ^ 1);
  EXPECT_FALSE(verifyEd25519(key, "", flipped));
  std::string otherKey = key;
  otherKey[0] = static_cast<char>(otherKey[0] ^ 1);
  EXPECT_FALSE(verifyEd25519(otherKey, "", signature));
  // Keys and signatures one byte short, and empty ones, must give false rather than be read past
  // their end.
  EXPECT_FALSE(verifyEd25519(key.substr(1), "", signature));
  EXPECT_FALSE(verifyEd25519(key, "", signature.substr(1)));
  EXPECT_FALSE(verifyEd25519("", "", ""));
}

// Fills a whole request with one byte value that rises by one per call: the first draw is all
// 0x01, the second all 0x02. With fail set it gives nothing, and the counter stays put.
class CountingRandom final : public SecureRandom {
 public:
  std::optional<std::string> bytes(std::size_t count) override {
    if (fail) return std::nullopt;
    return std::string(count, static_cast<char>(next++));
  }
  int next = 1;
  bool fail = false;
};

TEST(CryptoTest, SystemRandomGivesTheCountAskedFreshEachTime) {
  SystemSecureRandom random;
  EXPECT_EQ(random.bytes(0), std::string());
  for (std::size_t count : {1u, 16u, 300u, 70000u}) {
    auto first = random.bytes(count), second = random.bytes(count);
    ASSERT_TRUE(first && second) << count;
    EXPECT_EQ(first->size(), count);
    // Two single random bytes agree once in 256 draws, so freshness is checked from 16 bytes up,
    // where a match is practically impossible.
    if (count >= 16) {
      EXPECT_NE(*first, *second) << count;
    }
  }
}

TEST(CryptoTest, SealedTextsOpenOnlyUnchangedUnderTheirKeyAndContext) {
  SystemSecureRandom random;
  std::string key = *random.bytes(kSealKeyBytes);
  auto sealed = sealAes256Gcm(key, "密码 secret", random, "login_pass_word");
  ASSERT_TRUE(sealed);
  // The plain text is 13 bytes in UTF-8: two characters of 3 bytes, a space and 6 letters. GCM
  // adds no padding, so only the nonce and the tag come on top.
  EXPECT_EQ(sealed->size(), kSealNonceBytes + std::string("密码 secret").size() + kSealTagBytes);
  EXPECT_EQ(sealed->find("secret"), std::string::npos);
  EXPECT_EQ(openAes256Gcm(key, *sealed, "login_pass_word"), "密码 secret");
  // The context is not part of the sealed text but is authenticated with it, so opening needs the
  // very same one.
  EXPECT_EQ(openAes256Gcm(key, *sealed, "other"), std::nullopt);
  for (std::size_t at = 0; at < sealed->size(); at += 5) {
    // Each round starts from a fresh copy, so a refusal is down to that one changed byte.
    std::string tampered = *sealed;
    tampered[at] = static_cast<char>(tampered[at] ^ 0x40);
    EXPECT_EQ(openAes256Gcm(key, tampered, "login_pass_word"), std::nullopt) << "byte " << at;
  }
  std::string otherKey = key;
  otherKey[3] = static_cast<char>(otherKey[3] ^ 1);
  EXPECT_EQ(openAes256Gcm(otherKey, *sealed, "login_pass_word"), std::nullopt);
  EXPECT_EQ(openAes256Gcm(key, sealed->substr(0, 27), "login_pass_word"), std::nullopt);
  EXPECT_EQ(openAes256Gcm(key.substr(1), *sealed, "login_pass_word"), std::nullopt);

  auto empty = sealAes256Gcm(key, "", random);
  ASSERT_TRUE(empty);
  // A sealed empty text opens as an empty string, which callers must tell apart from no value, the
  // sign of failure.
  EXPECT_EQ(openAes256Gcm(key, *empty), "");
}

TEST(CryptoTest, SealingUsesAFreshNonceAndFailsWithoutOne) {
  CountingRandom random;
  std::string key(kSealKeyBytes, 'k');
  auto first = sealAes256Gcm(key, "same", random);
  auto second = sealAes256Gcm(key, "same", random);
  ASSERT_TRUE(first && second);
  // Key and text are the same, so the difference comes from the nonce: 0x01 bytes first, then 0x02
  // bytes.
  EXPECT_NE(*first, *second);
  random.fail = true;
  // Without random bytes nothing is sealed; a fixed nonce in their place would repeat under one
  // key, which breaks GCM.
  EXPECT_EQ(sealAes256Gcm(key, "same", random), std::nullopt);
  EXPECT_EQ(sealAes256Gcm("short", "same", random), std::nullopt);
}

}  // namespace
}  // namespace platform
