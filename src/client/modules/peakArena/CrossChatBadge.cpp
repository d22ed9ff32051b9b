/*
 * Binds the badge handler at most once per EventBindings. The handler keeps references to ctx and
 * button and the bare key pointer, so all three must outlive the binding.
 */
#include "client/modules/peakArena/CrossChatBadge.h"

#include "client/core/event/EventSystem.h"
#include "client/modules/bag/NewSigns.h"
#include "client/modules/chat/ChatEvents.h"

namespace client {

void bindCrossChatBadge(ClientContext& ctx, EventBindings& binding, engine::Node& button, const char* key) {
  constexpr float kBadgeScale = 0.8f;
  if (binding.size() != 0) return;
  binding += globalEventsOf(ctx).bind(GlobalEventType::NEW_CROSS_CHAT, [&ctx, &button, key] {
    NewSigns::getInstance(ctx).addNewSign(button, key, kBadgeScale);
  });
}

}  // namespace client
