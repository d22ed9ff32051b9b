#pragma once
// The element messages (40001-40004), declared once for the client, the devserver and the tests.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/net/Record.h"

namespace client {

struct ElementAttrRow {
  std::int8_t atrrIndex = 0;
  std::int32_t atrrValue = 0;
  template <class V>
  void visit(V& v) {
    v("atrrIndex", atrrIndex);
    v("atrrValue", atrrValue);
  }
};

struct ElementRow {
  std::int8_t type = 0;
  std::int8_t step = 0;
  std::int32_t chip = 0;
  std::vector<ElementAttrRow> atrrVoList;
  std::int16_t levNeed = 0;
  std::vector<ElementAttrRow> atrrNextVoList;
  std::int8_t steped = 0;
  std::int16_t percent = 0;
  std::int8_t stepNot = 0;
  std::int16_t percentNot = 0;
  std::int32_t costChip = 0;
  std::int32_t coin = 0;
  template <class V>
  void visit(V& v) {
    v("type", type);
    v("step", step);
    v("chip", chip);
    v("atrrVoList", atrrVoList);
    v("levNeed", levNeed);
    v("atrrNextVoList", atrrNextVoList);
    v("steped", steped);
    v("percent", percent);
    v("stepNot", stepNot);
    v("percentNot", percentNot);
    v("costChip", costChip);
    v("coin", coin);
  }
};

struct ElementStateRecord {
  static constexpr platform::MessageIds ids{40001};
  std::vector<ElementRow> elements;
  std::int8_t freeCount = 0;
  std::int8_t freeStudyCount = 0;
  std::int32_t gold = 0;
  template <class V>
  void visit(V& v) {
    v("elements", elements);
    v("freeCount", freeCount);
    v("freeStudyCount", freeStudyCount);
    v("gold", gold);
  }
};
PLATFORM_RECORD(ElementStateRecord);

// 40001 request: no fields.
struct ElementAskRequest {
  static constexpr platform::MessageIds ids{40001};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(ElementAskRequest);

// The shards held of fire, earth, wind and water.
using ElementChips = std::array<std::int32_t, 4>;

// 40002 request: 1 the free study, 2 the premium study paid in diamonds.
struct ElementStudyRequest {
  static constexpr platform::MessageIds ids{40002};
  std::int8_t kind = 0;
  template <class V>
  void visit(V& v) {
    v("kind", kind);
  }
};
PLATFORM_RECORD(ElementStudyRequest);

// 40002 answer: on success the new shard totals, the study counts, the premium price and the study's
// critical bonus in per cent (0 for none).
struct ElementStudyAnswer {
  static constexpr platform::MessageIds ids{40002};
  std::int8_t result = 0;
  ElementChips chips{};
  std::int8_t freeCount = 0;
  std::int8_t freeStudyCount = 0;
  std::int32_t gold = 0;
  std::int16_t crit = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    if (result != 1) return;
    v("chips", chips);
    v("freeCount", freeCount);
    v("freeStudyCount", freeStudyCount);
    v("gold", gold);
    v("crit", crit);
  }
};
PLATFORM_RECORD(ElementStudyAnswer);

// 40003 request: shards of `from` turned into shards of `to` (element types).
struct ElementExchangeRequest {
  static constexpr platform::MessageIds ids{40003};
  std::int8_t from = 0;
  std::int8_t to = 0;
  template <class V>
  void visit(V& v) {
    v("from", from);
    v("to", to);
  }
};
PLATFORM_RECORD(ElementExchangeRequest);

// 40003 answer: on success the new shard totals.
struct ElementExchangeAnswer {
  static constexpr platform::MessageIds ids{40003};
  std::int8_t result = 0;
  ElementChips chips{};
  template <class V>
  void visit(V& v) {
    v("result", result);
    if (result == 1) v("chips", chips);
  }
};
PLATFORM_RECORD(ElementExchangeAnswer);

// 40004 request: raise the step of one element type.
struct ElementUpgradeRequest {
  static constexpr platform::MessageIds ids{40004};
  std::int8_t type = 0;
  template <class V>
  void visit(V& v) {
    v("type", type);
  }
};
PLATFORM_RECORD(ElementUpgradeRequest);

struct ElementUpgradeAnswer {
  static constexpr platform::MessageIds ids{40004};
  std::int8_t result = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
  }
};
PLATFORM_RECORD(ElementUpgradeAnswer);

}  // namespace client
