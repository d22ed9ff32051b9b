#pragma once
// The inscription draw state (14003), declared once for the client, the devserver and the tests.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

struct InscriptionDrawRecord {
  std::int8_t freeCount = 0;
  std::int32_t chipCount = 0;
  std::int32_t price1 = 0;
  std::int32_t price2 = 0;
  template <class V>
  void visit(V& v) {
    v("freeCount", freeCount);
    v("chipCount", chipCount);
    v("price1", price1);
    v("price2", price2);
  }
};
PLATFORM_RECORD(InscriptionDrawRecord);

}  // namespace client
