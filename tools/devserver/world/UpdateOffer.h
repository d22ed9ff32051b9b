#pragma once
// The pending resource package behind --offer-update: a small signed package
// that replaces one text file, served with its version file and signature.

#include <optional>

#include "platform/Json.h"

namespace peers {
class HttpServices;
}

namespace devserver {

// Serves a pending package on `http` and returns its entry for the version
// record's `res_version` list; nothing when the package cannot be built.
std::optional<platform::Json> offerUpdate(peers::HttpServices& http);

}  // namespace devserver
