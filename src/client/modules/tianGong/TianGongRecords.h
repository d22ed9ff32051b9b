#pragma once
// The sky-palace battle state (38100), declared once for the client, the devserver and the tests.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

// 1 open, 0 closed
struct TianGongStatusRecord {
  static constexpr platform::MessageIds ids{38100};
  std::int8_t open = 0;
  template <class V>
  void visit(V& v) {
    v("open", open);
  }
};
PLATFORM_RECORD(TianGongStatusRecord);

// 38100 request: no fields.
struct TianGongAskRequest {
  static constexpr platform::MessageIds ids{38100};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(TianGongAskRequest);

}  // namespace client
