#pragma once
// The gems' messages, declared once for the client, the devserver and the tests.

#include "platform/net/Record.h"

namespace client {

// 17000 and 41000 requests: the gems and the extra gems (no fields).
struct GemAskRequest {
  static constexpr platform::MessageIds ids{17000, 41000};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(GemAskRequest);

}  // namespace client
