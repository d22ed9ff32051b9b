#pragma once
// The element state (40001), declared once for the client, the devserver and the tests.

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

}  // namespace client
