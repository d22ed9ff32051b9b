#pragma once
// The events the red packets fire.

#include "client/core/event/Event.h"
#include "client/modules/redPacket/RedPacketRecords.h"

namespace client::GlobalEventType {

// A packet was offered: the held packet of its type (1 world, 2 guild), so that the menu shows its button.
inline constexpr Event<RedPacketRecord> NEW_REDPACKET{1001};

}  // namespace client::GlobalEventType
