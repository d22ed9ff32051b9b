#pragma once
// The events the mail fires for the main screen's mail icon.

#include "client/core/event/Event.h"

namespace client::GlobalEventType {

// The mail list came back empty: the icon goes.
inline constexpr Event<> MAIL_NONE{201};
// Mails wait (a list while the mailbox is not on screen, or a new mail): the icon shows its badge.
inline constexpr Event<> MAIL_NEW_SIGN{302};

}  // namespace client::GlobalEventType
