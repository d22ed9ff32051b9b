#pragma once
// Ed25519 signature checks, for content that must come from its publisher.

#include <string_view>

namespace platform {

// True when `signature` (64 bytes) is a valid Ed25519 signature of `message` under
// `publicKey` (32 raw bytes). Any wrong length or malformed key is false.
bool verifyEd25519(std::string_view publicKey, std::string_view message, std::string_view signature);

}  // namespace platform
