#pragma once
// AES-256-GCM sealing of small secrets (a stored credential, say).
// A sealed text is nonce (12 bytes) + ciphertext + tag (16 bytes).

#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/SecureRandom.h"

namespace platform {

inline constexpr std::size_t kSealKeyBytes = 32;
inline constexpr std::size_t kSealNonceBytes = 12;
inline constexpr std::size_t kSealTagBytes = 16;

// Seals `plain` under `key` (32 bytes) with a fresh nonce from `random`, binding
// `context` (not stored) to it; nothing on a wrong key length or generator failure.
std::optional<std::string> sealAes256Gcm(std::string_view key, std::string_view plain, SecureRandom& random,
                                         std::string_view context = {});
// Opens what sealAes256Gcm made; nothing when the key, the context or any byte is wrong.
std::optional<std::string> openAes256Gcm(std::string_view key, std::string_view sealed,
                                         std::string_view context = {});

}  // namespace platform
