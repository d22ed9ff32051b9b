#pragma once
// The VIP state (28000), declared once for the client, the devserver and the tests.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

struct VipRecord {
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

}  // namespace client
