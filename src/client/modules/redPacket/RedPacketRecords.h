#pragma once
// The red-packet messages (64150-64153), declared once for the client, the devserver and the tests.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

// type 1 world, 2 guild
struct RedPacketRecord {
  static constexpr platform::MessageIds ids{64150};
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
PLATFORM_RECORD(RedPacketRecord);

// The packet to open (64151) or whose takers to list (64152).
struct RedPacketKeyRequest {
  static constexpr platform::MessageIds ids{64151, 64152};
  std::int16_t key = 0;
  template <class V>
  void visit(V& v) {
    v("key", key);
  }
};
PLATFORM_RECORD(RedPacketKeyRequest);

// result 0 all taken, 4 the day's packets used up; else the diamonds grabbed.
struct RedPacketOpenAnswer {
  static constexpr platform::MessageIds ids{64151};
  std::int8_t result = 0;
  std::int16_t amount = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("amount", amount);
  }
};
PLATFORM_RECORD(RedPacketOpenAnswer);

struct RedPacketTakerRow {
  std::string name;
  std::int16_t count = 0;
  std::int8_t occupation = 0;
  std::int8_t isBestLucky = 0;  // 1: the largest share
  template <class V>
  void visit(V& v) {
    v("name", name);
    v("count", count);
    v("occupation", occupation);
    v("isBestLucky", isBestLucky);
  }
};
PLATFORM_RECORD(RedPacketTakerRow);

struct RedPacketTakersAnswer {
  static constexpr platform::MessageIds ids{64152};
  std::int16_t total = 0;
  std::vector<RedPacketTakerRow> takers;
  template <class V>
  void visit(V& v) {
    v("total", total);
    v("takers", takers);
  }
};
PLATFORM_RECORD(RedPacketTakersAnswer);

// Someone took a share of the player's own packet (64153).
struct RedPacketTakenRecord {
  static constexpr platform::MessageIds ids{64153};
  std::string name;
  std::int16_t count = 0;
  template <class V>
  void visit(V& v) {
    v("name", name);
    v("count", count);
  }
};
PLATFORM_RECORD(RedPacketTakenRecord);

}  // namespace client
