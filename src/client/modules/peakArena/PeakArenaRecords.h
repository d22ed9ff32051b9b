#pragma once
// The peak arena state (38008), declared once for the client, the devserver and the tests.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

// seconds of the open period left; 0 or less: closed
struct PeakArenaStateRecord {
  static constexpr platform::MessageIds ids{38008};
  std::int32_t seconds = 0;
  template <class V>
  void visit(V& v) {
    v("seconds", seconds);
  }
};
PLATFORM_RECORD(PeakArenaStateRecord);

// 38008 request: no fields.
struct PeakArenaAskRequest {
  static constexpr platform::MessageIds ids{38008};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(PeakArenaAskRequest);

}  // namespace client
