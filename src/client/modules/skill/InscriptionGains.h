#pragma once
// The gain lines told after a draw or a merge: "获得：name x1" per item, in the
// item's quality colour; a type id of 0 or without a catalogue row gives none.

#include <vector>

#include "client/utils/Message.h"

namespace client {

class ClientContext;

std::vector<MessageLine> inscriptionGains(ClientContext& ctx, const std::vector<int>& typeIds);

}  // namespace client
