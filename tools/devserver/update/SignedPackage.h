#pragma once
// Update packages as the publisher makes them: a zip of resource files
// (stored, not compressed) and the Ed25519 signature file the client checks
// before unpacking (128 hexadecimal digits).

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace devserver {

// Name inside the package ("temp/res/..."), content.
using PackageFile = std::pair<std::string, std::string>;

// A zip holding `files` in order, each stored as it is.
std::string storedZip(const std::vector<PackageFile>& files);

// The signature file of `package` under the Ed25519 private key whose 32-byte seed
// `seedHex` spells; nothing when the seed is malformed or signing failed.
std::optional<std::string> signatureFile(std::string_view package, std::string_view seedHex);

// The public key (64 hexadecimal digits) of the private key whose seed `seedHex` spells.
std::optional<std::string> publicKeyHex(std::string_view seedHex);

}  // namespace devserver
