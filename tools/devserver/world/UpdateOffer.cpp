#include "tools/devserver/world/UpdateOffer.h"

namespace devserver {

std::optional<platform::Json> offerUpdate(peers::HttpServices& /*http*/) { return std::nullopt; }

}  // namespace devserver
