#pragma once
// libcrypto, opened when a digest, a seal or a signature is first wanted instead of
// linked: a launch to the login screen needs none of them, and loading the library
// and binding its symbols was a sixth of the time before main. curl's opening brings
// it in for TLS on the process's worker, so it is usually open before it is wanted.

#include <openssl/evp.h>

namespace platform {

// The functions the digests, the sealed box and the signature check call, with the types
// the library's header gives them.
struct CryptoLibrary {
  decltype(&::EVP_Digest) Digest;
  decltype(&::EVP_md5) md5;
  decltype(&::EVP_sha256) sha256;
  decltype(&::EVP_aes_256_gcm) aes256Gcm;
  decltype(&::EVP_CIPHER_CTX_new) CipherNew;
  decltype(&::EVP_CIPHER_CTX_free) CipherFree;
  decltype(&::EVP_CIPHER_CTX_ctrl) CipherCtrl;
  decltype(&::EVP_EncryptInit_ex) EncryptInit;
  decltype(&::EVP_EncryptUpdate) EncryptUpdate;
  decltype(&::EVP_EncryptFinal_ex) EncryptFinal;
  decltype(&::EVP_DecryptInit_ex) DecryptInit;
  decltype(&::EVP_DecryptUpdate) DecryptUpdate;
  decltype(&::EVP_DecryptFinal_ex) DecryptFinal;
  decltype(&::EVP_PKEY_new_raw_public_key) KeyFromRawPublic;
  decltype(&::EVP_PKEY_free) KeyFree;
  decltype(&::EVP_MD_CTX_new) DigestNew;
  decltype(&::EVP_MD_CTX_free) DigestFree;
  decltype(&::EVP_DigestVerifyInit) VerifyInit;
  decltype(&::EVP_DigestVerify) Verify;
};

// The library, opened on the first call (concurrent first calls wait for it); nullptr, after one
// console line, when it cannot be.
const CryptoLibrary* cryptoLibrary();

}  // namespace platform
