#pragma once
// The arena's messages, declared once for the client, the devserver and the tests.

#include "platform/net/Record.h"

namespace client {

// 21001 request: the arena state (no fields).
struct ArenaAskRequest {
  static constexpr platform::MessageIds ids{21001};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(ArenaAskRequest);

}  // namespace client
