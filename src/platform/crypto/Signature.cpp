/*
 * Checks an Ed25519 signature through the run-time crypto table. Every failure gives false, so the
 * result does not tell a bad signature from a library that could not be opened.
 */
#include "platform/crypto/Signature.h"

#include "platform/crypto/CryptoLibrary.h"

namespace platform {

bool verifyEd25519(std::string_view publicKey, std::string_view message, std::string_view signature) {
  // Checked first because the calls below pass 32 and 64 as fixed lengths and would read past a
  // shorter view.
  if (publicKey.size() != 32 || signature.size() != 64) return false;
  const CryptoLibrary* crypto = cryptoLibrary();
  if (crypto == nullptr) return false;
  EVP_PKEY* key = crypto->KeyFromRawPublic(EVP_PKEY_ED25519, nullptr,
                                           reinterpret_cast<const unsigned char*>(publicKey.data()), 32);
  if (key == nullptr) return false;
  EVP_MD_CTX* context = crypto->DigestNew();
  // No digest is named, because Ed25519 does its own hashing and takes the whole message in one
  // call.
  bool valid = context != nullptr && crypto->VerifyInit(context, nullptr, nullptr, nullptr, key) == 1 &&
               crypto->Verify(context, reinterpret_cast<const unsigned char*>(signature.data()), 64,
                              reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
  // Reached on success and failure alike once the key exists; freeing a null context does nothing.
  crypto->DigestFree(context);
  crypto->KeyFree(key);
  return valid;
}

}  // namespace platform
