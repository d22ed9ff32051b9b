#pragma once
// The top-up messages: the VIP state (28000) and the offers (29000), declared
// once for the client, the devserver and the tests. The credited top-up
// itself arrives as the role's diamonds push (13013).

#include <cstdint>
#include <vector>

#include "platform/net/Record.h"

namespace client {

// The requests without fields: the VIP state (28000) and the offers (29000).
struct RechargeRequest {
  static constexpr platform::MessageIds ids{28000, 29000};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(RechargeRequest);

// vip_exp: the diamonds topped up so far; vip_times above 0 while a VIP trial card runs.
struct VipRecord {
  static constexpr platform::MessageIds ids{28000};
  std::int8_t vip_level = 0;
  std::int32_t vip_exp = 0;
  std::int32_t vip_times = 0;
  template <class V>
  void visit(V& v) {
    v("vip_level", vip_level);
    v("vip_exp", vip_exp);
    v("vip_times", vip_times);
  }
};
PLATFORM_RECORD(VipRecord);

// One offer: id 99 and above is the free-amount offer; type 2 the month card; state above 1 cannot be
// bought now (2: the month card still runs).
struct ChargeOffer {
  std::int16_t id = 0;
  std::int8_t type = 0;
  std::int32_t type_id = 0;
  std::int32_t num = 0;
  std::int32_t price = 0;
  std::int16_t per = 0;
  std::int8_t state = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("type", type);
    v("type_id", type_id);
    v("num", num);
    v("price", price);
    v("per", per);
    v("state", state);
  }
};

struct ChargeListRecord {
  static constexpr platform::MessageIds ids{29000};
  std::int8_t is_first = 0;
  std::vector<ChargeOffer> offers;
  template <class V>
  void visit(V& v) {
    v("is_first", is_first);
    v("offers", offers);
  }
};
PLATFORM_RECORD(ChargeListRecord);

}  // namespace client
