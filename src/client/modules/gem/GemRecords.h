#pragma once
// The gems' messages (17000-17002, 41000-41001), declared once for the client, the devserver and the tests.

#include <cstdint>
#include <vector>

#include "platform/net/Record.h"

namespace client {

// 17000 and 41000 requests: the gems and the extra gems (no fields).
struct GemAskRequest {
  static constexpr platform::MessageIds ids{17000, 41000};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(GemAskRequest);

// 17001, 17002 and 41001 requests: the gem `index` of equipment part `part`.
struct GemPlaceRequest {
  static constexpr platform::MessageIds ids{17001, 17002, 41001};
  std::int8_t part = 0;
  std::int8_t index = 0;
  template <class V>
  void visit(V& v) {
    v("part", part);
    v("index", index);
  }
};
PLATFORM_RECORD(GemPlaceRequest);

// One gem of the gems answer: its part and index, its level (0 not opened) and the experience gathered.
struct GemRow {
  std::int8_t part = 0;
  std::int8_t index = 0;
  std::int8_t level = 0;
  std::int32_t exp = 0;
  template <class V>
  void visit(V& v) {
    v("part", part);
    v("index", index);
    v("level", level);
    v("exp", exp);
  }
};

// A base attribute bonus: 1 力量, 2 灵力, 3 敏捷, 4 体质 (or an extra gem's attribute) and its amount.
struct GemBonus {
  std::int8_t type = 0;
  std::int32_t num = 0;
  template <class V>
  void visit(V& v) {
    v("type", type);
    v("num", num);
  }
};

// A part's stage bonus: what the present stage gives and what the next one would.
struct GemAwardRow {
  std::int8_t part = 0;
  std::vector<GemBonus> current;
  std::int16_t level = 0;
  std::vector<GemBonus> next;
  std::int16_t next_level = 0;
  template <class V>
  void visit(V& v) {
    v("part", part);
    v("current", current);
    v("level", level);
    v("next", next);
    v("next_level", next_level);
  }
};

// 17000 answer: the gems, then the stage bonus of each part.
struct GemsRecord {
  static constexpr platform::MessageIds ids{17000};
  std::vector<GemRow> gems;
  std::vector<GemAwardRow> awards;
  template <class V>
  void visit(V& v) {
    v("gems", gems);
    v("awards", awards);
  }
};
PLATFORM_RECORD(GemsRecord);

// A gem of one part in an open or upgrade answer.
struct GemOfPart {
  std::int8_t index = 0;
  std::int8_t level = 0;
  std::int32_t exp = 0;
  template <class V>
  void visit(V& v) {
    v("index", index);
    v("level", level);
    v("exp", exp);
  }
};

// 17001 and 17002 answers: the result and the part's gems after it.
struct GemChangeRecord {
  static constexpr platform::MessageIds ids{17001, 17002};
  std::int8_t result = 0;
  std::int8_t part = 0;
  std::vector<GemOfPart> gems;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("part", part);
    v("gems", gems);
  }
};
PLATFORM_RECORD(GemChangeRecord);

// One extra gem: its level, the items its next level costs, and the bonus now and at the next level.
struct NewGemRow {
  std::int8_t part = 0;
  std::int8_t index = 0;
  std::int8_t level = 0;
  std::int32_t cost = 0;
  std::vector<GemBonus> current;
  std::vector<GemBonus> next;
  template <class V>
  void visit(V& v) {
    v("part", part);
    v("index", index);
    v("level", level);
    v("cost", cost);
    v("current", current);
    v("next", next);
  }
};

// 41000 answer: the extra gems and the counts of the items 70001 and 70002 owned.
struct NewGemsRecord {
  static constexpr platform::MessageIds ids{41000};
  std::vector<NewGemRow> gems;
  std::int32_t left = 0;
  std::int32_t right = 0;
  template <class V>
  void visit(V& v) {
    v("gems", gems);
    v("left", left);
    v("right", right);
  }
};
PLATFORM_RECORD(NewGemsRecord);

// 41001 answer.
struct NewGemUpgradeAnswer {
  static constexpr platform::MessageIds ids{41001};
  std::int8_t result = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
  }
};
PLATFORM_RECORD(NewGemUpgradeAnswer);

}  // namespace client
