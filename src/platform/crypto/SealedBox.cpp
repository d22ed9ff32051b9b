/*
 * Encrypts and decrypts texts with AES-256-GCM, keeping nonce, ciphertext and tag in one string.
 * Sealing writes straight into the output buffer, and opening cuts the same layout apart again.
 * Each runs its cipher steps as one && chain, so the first failure ends the work and the caller
 * gets nothing instead of a partial result. The context is authenticated but not stored, so the
 * opener must supply the same one.
 */
#include "platform/crypto/SealedBox.h"

#include <memory>

#include "platform/crypto/CryptoLibrary.h"

namespace platform {

namespace {

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// A cipher context of `crypto`, or none.
Cipher newCipher(const CryptoLibrary& crypto) { return Cipher(crypto.CipherNew(), crypto.CipherFree); }

const unsigned char* bytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* bytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

std::optional<std::string> sealAes256Gcm(std::string_view key, std::string_view plain, SecureRandom& random,
                                         std::string_view context) {
  if (key.size() != kSealKeyBytes) return std::nullopt;
  // Each seal draws a new nonce, because GCM loses its protection when a nonce repeats under the
  // same key.
  std::optional<std::string> nonce = random.bytes(kSealNonceBytes);
  if (!nonce || nonce->size() != kSealNonceBytes) return std::nullopt;
  const CryptoLibrary* crypto = cryptoLibrary();
  if (crypto == nullptr) return std::nullopt;
  Cipher cipher = newCipher(*crypto);
  if (!cipher) return std::nullopt;
  std::string out = *nonce;
  // GCM adds no padding, so the ciphertext is as long as the plain text: 20 bytes of text give 12
  // + 20 + 16 = 48, with the tag starting at offset 32.
  out.resize(kSealNonceBytes + plain.size() + kSealTagBytes);
  int length = 0;
  // Taken after the resize, which may move the string's buffer.
  unsigned char* body = bytesOf(out) + kSealNonceBytes;
  // The context goes in before the text, with a null output to mark it as data that is only
  // authenticated. The text's own update then overwrites `length`, so the final step points at the
  // end of the ciphertext. The tag can be read only after that final step.
  bool ok =
      crypto->EncryptInit(cipher.get(), crypto->aes256Gcm(), nullptr, bytesOf(key), bytesOf(*nonce)) == 1 &&
      (context.empty() || crypto->EncryptUpdate(cipher.get(), nullptr, &length, bytesOf(context),
                                                static_cast<int>(context.size())) == 1) &&
      crypto->EncryptUpdate(cipher.get(), body, &length, bytesOf(plain), static_cast<int>(plain.size())) ==
          1 &&
      crypto->EncryptFinal(cipher.get(), body + length, &length) == 1 &&
      crypto->CipherCtrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, kSealTagBytes, body + plain.size()) == 1;
  if (!ok) return std::nullopt;
  return out;
}

std::optional<std::string> openAes256Gcm(std::string_view key, std::string_view sealed,
                                         std::string_view context) {
  // The shortest sealed text is 28 bytes, an empty text with its nonce and tag. Anything shorter
  // would make the length subtraction for `body` wrap around.
  if (key.size() != kSealKeyBytes || sealed.size() < kSealNonceBytes + kSealTagBytes) return std::nullopt;
  std::string_view nonce = sealed.substr(0, kSealNonceBytes);
  std::string_view body = sealed.substr(kSealNonceBytes, sealed.size() - kSealNonceBytes - kSealTagBytes);
  // Copied because the control call takes a non-const pointer, while `sealed` is read-only.
  std::string tag(sealed.substr(sealed.size() - kSealTagBytes));
  const CryptoLibrary* crypto = cryptoLibrary();
  if (crypto == nullptr) return std::nullopt;
  Cipher cipher = newCipher(*crypto);
  if (!cipher) return std::nullopt;
  std::string plain(body.size(), '\0');
  int length = 0;
  // The tag must be set before the final step, which is the one that compares it. Until then
  // `plain` holds decrypted but unverified bytes, so it is returned only when the whole chain
  // succeeds.
  bool ok =
      crypto->DecryptInit(cipher.get(), crypto->aes256Gcm(), nullptr, bytesOf(key), bytesOf(nonce)) == 1 &&
      (context.empty() || crypto->DecryptUpdate(cipher.get(), nullptr, &length, bytesOf(context),
                                                static_cast<int>(context.size())) == 1) &&
      crypto->DecryptUpdate(cipher.get(), bytesOf(plain), &length, bytesOf(body),
                            static_cast<int>(body.size())) == 1 &&
      crypto->CipherCtrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, kSealTagBytes, bytesOf(tag)) == 1 &&
      crypto->DecryptFinal(cipher.get(), bytesOf(plain) + length, &length) == 1;
  if (!ok) return std::nullopt;
  return plain;
}

}  // namespace platform
