#pragma once
// The "new" badge that a cross-server chat message puts on a screen's chat
// button while the screen shows.

#include "client/core/event/EventBinding.h"
#include "engine/scene/Node.h"

namespace client {

class ClientContext;

// Unless `binding` holds one already, binds the cross-server chat event to put the badge `key` on `button`.
void bindCrossChatBadge(ClientContext& ctx, EventBindings& binding, engine::Node& button, const char* key);

}  // namespace client
