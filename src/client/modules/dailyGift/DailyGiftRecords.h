#pragma once
// The daily-gift list (24000), declared once for the client, the devserver and the tests.

#include <cstdint>
#include <vector>

#include "platform/net/Record.h"

namespace client {

struct DailyGiftRow {
  std::int8_t id = 0;
  std::int32_t gift_id = 0;
  std::int8_t isCanGet = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("gift_id", gift_id);
    v("isCanGet", isCanGet);
  }
};
struct DailyGiftListRecord {
  std::vector<DailyGiftRow> gifts;
  template <class V>
  void visit(V& v) {
    v("gifts", gifts);
  }
};
PLATFORM_RECORD(DailyGiftListRecord);

}  // namespace client
