#pragma once
// The pending resource package behind --offer-update. Building and signing a
// package is still to come: until then nothing is offered.

#include <optional>

#include "platform/Json.h"

namespace peers {
class HttpServices;
}

namespace devserver {

// Serves a pending package on `http` and returns its entry for the version
// record's `res_version` list; nothing while no package can be built.
std::optional<platform::Json> offerUpdate(peers::HttpServices& http);

}  // namespace devserver
