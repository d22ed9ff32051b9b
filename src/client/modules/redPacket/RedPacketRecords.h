#pragma once
// The red-packet offer (64150), declared once for the client, the devserver and the tests.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

// type 1 world, 2 guild
struct RedPacketRecord {
  std::int8_t type = 0;
  std::int16_t key = 0;
  std::string name;
  std::int8_t occupation = 0;
  std::int8_t vipLevel = 0;
  template <class V>
  void visit(V& v) {
    v("type", type);
    v("key", key);
    v("name", name);
    v("occupation", occupation);
    v("vipLevel", vipLevel);
  }
};

}  // namespace client
