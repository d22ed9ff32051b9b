#pragma once
// The daily gifts (24000-24002) and gift codes (27000), declared once for the
// client, the devserver and the tests.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

// The gift list asked (24000); the server's "a gift waits" push (24002) carries nothing either.
struct DailyGiftRequest {
  static constexpr platform::MessageIds ids{24000, 24002};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(DailyGiftRequest);

// gift_type names the gift in a claim; gift_typeId is the gift item (and its contents); isCanGet 1 can be
// claimed, 0 claimed.
struct DailyGiftVo {
  std::int8_t gift_type = 0;
  std::int32_t gift_typeId = 0;
  std::int8_t isCanGet = 0;
  template <class V>
  void visit(V& v) {
    v("gift_type", gift_type);
    v("gift_typeId", gift_typeId);
    v("isCanGet", isCanGet);
  }
};
struct DailyGiftListRecord {
  static constexpr platform::MessageIds ids{24000};
  std::vector<DailyGiftVo> gifts;
  template <class V>
  void visit(V& v) {
    v("gifts", gifts);
  }
};
PLATFORM_RECORD(DailyGiftListRecord);

struct DailyGiftClaimRequest {
  static constexpr platform::MessageIds ids{24001};
  std::int8_t gift_type = 0;
  template <class V>
  void visit(V& v) {
    v("gift_type", gift_type);
  }
};
PLATFORM_RECORD(DailyGiftClaimRequest);

// The result of a claim (24001) or of a gift code (27000).
struct DailyGiftResult {
  static constexpr platform::MessageIds ids{24001, 27000};
  std::int8_t result = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
  }
};
PLATFORM_RECORD(DailyGiftResult);

// A gift-card code as typed.
struct GiftCodeRequest {
  static constexpr platform::MessageIds ids{27000};
  std::string code;
  template <class V>
  void visit(V& v) {
    v("code", code);
  }
};
PLATFORM_RECORD(GiftCodeRequest);

}  // namespace client
