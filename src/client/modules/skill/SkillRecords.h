#pragma once
// The skill messages (14000-14006), declared once for the client, the devserver and the tests.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

// The requests that carry nothing: the learned levels (14000) and the draw state (14003).
struct SkillEmptyRequest {
  static constexpr platform::MessageIds ids{14000, 14003};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(SkillEmptyRequest);

// One skill of a list: its id and level.
struct SkillLevelRow {
  std::int32_t skill_id = 0;
  std::int8_t skill_level = 0;
  template <class V>
  void visit(V& v) {
    v("skill_id", skill_id);
    v("skill_level", skill_level);
  }
};
PLATFORM_RECORD(SkillLevelRow);

// The learned levels; flag 2 tells that a skill has just risen.
struct LearnedSkillsRecord {
  static constexpr platform::MessageIds ids{14000};
  std::int8_t flag = 0;
  std::vector<SkillLevelRow> skills;
  template <class V>
  void visit(V& v) {
    v("flag", flag);
    v("skills", skills);
  }
};
PLATFORM_RECORD(LearnedSkillsRecord);

// Set 1 is the fight set, set 2 the arena set.
struct SkillSetRequest {
  static constexpr platform::MessageIds ids{14001};
  std::int8_t set = 0;
  template <class V>
  void visit(V& v) {
    v("set", set);
  }
};
PLATFORM_RECORD(SkillSetRequest);

// The skills of one set, in slot order.
struct SkillSetRecord {
  static constexpr platform::MessageIds ids{14001};
  std::int8_t set = 0;
  std::vector<SkillLevelRow> skills;
  template <class V>
  void visit(V& v) {
    v("set", set);
    v("skills", skills);
  }
};
PLATFORM_RECORD(SkillSetRecord);

struct SkillIdRow {
  std::int32_t skill_id = 0;
  template <class V>
  void visit(V& v) {
    v("skill_id", skill_id);
  }
};
PLATFORM_RECORD(SkillIdRow);

// A set's new skills, in slot order.
struct SaveSkillSetRequest {
  static constexpr platform::MessageIds ids{14002};
  std::int8_t set = 0;
  std::vector<SkillIdRow> skills;
  template <class V>
  void visit(V& v) {
    v("set", set);
    v("skills", skills);
  }
};
PLATFORM_RECORD(SaveSkillSetRequest);

// The one-byte answers: a saved set (14002).
struct SkillResultRecord {
  static constexpr platform::MessageIds ids{14002};
  std::int8_t result = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
  }
};
PLATFORM_RECORD(SkillResultRecord);

// The draw state: free draws left, the chips held and the two prices.
struct InscriptionDrawRecord {
  static constexpr platform::MessageIds ids{14003};
  std::int8_t freeCount = 0;
  std::int32_t chipCount = 0;
  std::int32_t price1 = 0;
  std::int32_t price2 = 0;
  template <class V>
  void visit(V& v) {
    v("freeCount", freeCount);
    v("chipCount", chipCount);
    v("price1", price1);
    v("price2", price2);
  }
};
PLATFORM_RECORD(InscriptionDrawRecord);

// Kind 1 draws at the first price (free while free draws are left), 2 at the second.
struct DrawRequest {
  static constexpr platform::MessageIds ids{14004};
  std::int8_t kind = 0;
  template <class V>
  void visit(V& v) {
    v("kind", kind);
  }
};
PLATFORM_RECORD(DrawRequest);

// One drawn item: where each reel stops (ring positions 1-30) and the item's type id.
struct DrawnItemRow {
  std::int8_t random1 = 0;
  std::int8_t random2 = 0;
  std::int8_t random3 = 0;
  std::int32_t getGoodsID = 0;
  template <class V>
  void visit(V& v) {
    v("random1", random1);
    v("random2", random2);
    v("random3", random3);
    v("getGoodsID", getGoodsID);
  }
};
PLATFORM_RECORD(DrawnItemRow);

// Results 0 (failed) and 2 (too few diamonds) end the answer.
struct DrawAnswer {
  static constexpr platform::MessageIds ids{14004};
  static bool refused(int result) { return result == 0 || result == 2; }
  std::int8_t result = 0;
  std::int8_t freeCount = 0;
  std::vector<DrawnItemRow> itemList;
  std::int32_t extralID = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    if (refused(result)) return;
    v("freeCount", freeCount);
    v("itemList", itemList);
    v("extralID", extralID);
  }
};
PLATFORM_RECORD(DrawAnswer);

struct BagItemIdRow {
  std::int32_t id = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
  }
};
PLATFORM_RECORD(BagItemIdRow);

// The bag item id of each piece to merge (or to break into chips at grade 5).
struct MergeRequest {
  static constexpr platform::MessageIds ids{14005};
  std::vector<BagItemIdRow> pieces;
  template <class V>
  void visit(V& v) {
    v("pieces", pieces);
  }
};
PLATFORM_RECORD(MergeRequest);

// Results 0, 2 (wrong count) and 3 (wrong grade) end the answer.
struct MergeAnswer {
  static constexpr platform::MessageIds ids{14005};
  static bool refused(int result) { return result == 0 || result == 2 || result == 3; }
  std::int8_t result = 0;
  std::int32_t baseID = 0;
  std::int32_t chipCount = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    if (refused(result)) return;
    v("baseID", baseID);
    v("chipCount", chipCount);
  }
};
PLATFORM_RECORD(MergeAnswer);

// The skill whose inscription is bought with chips.
struct ExchangeRequest {
  static constexpr platform::MessageIds ids{14006};
  std::int32_t skill_id = 0;
  template <class V>
  void visit(V& v) {
    v("skill_id", skill_id);
  }
};
PLATFORM_RECORD(ExchangeRequest);

// Results 0 and 2 (too few chips) end the answer.
struct ExchangeAnswer {
  static constexpr platform::MessageIds ids{14006};
  static bool refused(int result) { return result == 0 || result == 2; }
  std::int8_t result = 0;
  std::int32_t chipCount = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    if (refused(result)) return;
    v("chipCount", chipCount);
  }
};
PLATFORM_RECORD(ExchangeAnswer);

}  // namespace client
