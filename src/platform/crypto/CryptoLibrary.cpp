/*
 * Opens libcrypto at run time and fills a table of function pointers that the digest, sealing and
 * signature code calls through. The outcome is worked out once and kept for the rest of the
 * process, so callers test the pointer for null and then use it freely.
 */
#include "platform/crypto/CryptoLibrary.h"

#include "support/DynamicLibrary.h"

namespace platform {

using support::takeSymbol;

namespace {

// The chain stops at the first missing symbol, so after false the table may be only partly filled
// and must not be used. A function added to the struct needs its line here too, or its pointer is
// never bound.
bool takeAll(void* library, CryptoLibrary& c) {
  return takeSymbol(library, "EVP_Digest", c.Digest) && takeSymbol(library, "EVP_md5", c.md5) &&
         takeSymbol(library, "EVP_sha256", c.sha256) && takeSymbol(library, "EVP_aes_256_gcm", c.aes256Gcm) &&
         takeSymbol(library, "EVP_CIPHER_CTX_new", c.CipherNew) &&
         takeSymbol(library, "EVP_CIPHER_CTX_free", c.CipherFree) &&
         takeSymbol(library, "EVP_CIPHER_CTX_ctrl", c.CipherCtrl) &&
         takeSymbol(library, "EVP_EncryptInit_ex", c.EncryptInit) &&
         takeSymbol(library, "EVP_EncryptUpdate", c.EncryptUpdate) &&
         takeSymbol(library, "EVP_EncryptFinal_ex", c.EncryptFinal) &&
         takeSymbol(library, "EVP_DecryptInit_ex", c.DecryptInit) &&
         takeSymbol(library, "EVP_DecryptUpdate", c.DecryptUpdate) &&
         takeSymbol(library, "EVP_DecryptFinal_ex", c.DecryptFinal) &&
         takeSymbol(library, "EVP_PKEY_new_raw_public_key", c.KeyFromRawPublic) &&
         takeSymbol(library, "EVP_PKEY_free", c.KeyFree) &&
         takeSymbol(library, "EVP_MD_CTX_new", c.DigestNew) &&
         takeSymbol(library, "EVP_MD_CTX_free", c.DigestFree) &&
         takeSymbol(library, "EVP_DigestVerifyInit", c.VerifyInit) &&
         takeSymbol(library, "EVP_DigestVerify", c.Verify);
}

}  // namespace

const CryptoLibrary* cryptoLibrary() {
  // A static local is initialised once, even when threads race to it. A failure is kept as well:
  // later calls get the same nullptr and do not try again.
  static const CryptoLibrary* const crypto = support::openLibraryTable<CryptoLibrary>(
      {"libcrypto.so.3", "libcrypto.so"}, "crypto", "crypto", takeAll);
  return crypto;
}

}  // namespace platform
