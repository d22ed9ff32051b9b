#pragma once
// The hang-up fight's messages: the poll (20001) and the quick fight (12103,
// 12104), declared once for the client, the devserver and the tests. The
// report that answers the poll is read by FightUtils; the summary push 20002
// is in FightResultRecord.h, the field PK messages in FieldPkRecords.h.

#include <cstdint>

#include "platform/net/Record.h"

namespace client {

// The requests of no fields: the poll, the quick fight's price and the quick fight. The poll's
// answer begins with the report at once, so it has no head either.
struct FightAskRecord {
  static constexpr platform::MessageIds ids{20001, 12103, 12104};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(FightAskRecord);

// 12103 answer: the price in diamonds, the role's VIP level, quick fights left today.
struct QuickFightPriceRecord {
  static constexpr platform::MessageIds ids{12103};
  std::int16_t price = 0;
  std::int8_t vipLevel = 0;
  std::int8_t left = 0;
  template <class V>
  void visit(V& v) {
    v("price", price);
    v("vipLevel", vipLevel);
    v("left", left);
  }
};
PLATFORM_RECORD(QuickFightPriceRecord);

// 12104 answer: the result (1 fought, the summary follows; 2 too few diamonds), and the quick
// fights allowed at the role's VIP level and at the next.
struct QuickFightRecord {
  static constexpr platform::MessageIds ids{12104};
  std::int8_t result = 0;
  std::int8_t vipLevel = 0;
  std::int8_t allowed = 0;
  std::int8_t nextVipLevel = 0;
  std::int8_t nextAllowed = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("vipLevel", vipLevel);
    v("allowed", allowed);
    v("nextVipLevel", nextVipLevel);
    v("nextAllowed", nextAllowed);
  }
};
PLATFORM_RECORD(QuickFightRecord);

}  // namespace client
