#pragma once
// The pet messages (22000-22014), declared once for the client, the devserver and the tests.

#include <cstdint>
#include <string>
#include <vector>

#include "client/modules/bag/GoodsRecord.h"
#include "platform/net/Record.h"

namespace client {

// A pet's key (22000 its record, 22003 raise its potentials, 22007 its equipment, 22008 keep the last
// education, 22013 its star information).
struct PetKey {
  static constexpr platform::MessageIds ids{22000, 22003, 22007, 22008, 22013};
  std::int32_t pet_id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  template <class V>
  void visit(V& v) {
    v("pet_id", pet_id);
    v("server_id", server_id);
    v("plat_id", plat_id);
  }
};
PLATFORM_RECORD(PetKey);

// The requests that carry nothing: the pet list (22001) and the learnable skill books (22011).
struct PetEmptyRequest {
  static constexpr platform::MessageIds ids{22001, 22011};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(PetEmptyRequest);

struct PetPotentialPair {
  std::int32_t bound = 0;
  std::int16_t value = 0;
  template <class V>
  void visit(V& v) {
    v("bound", bound);
    v("value", value);
  }
};

// A potential: its property, its current value and the pairs whose last bound is its ceiling.
struct PetPotentialRow {
  std::int8_t index = 0;
  std::int32_t current = 0;
  std::vector<PetPotentialPair> pairs;
  template <class V>
  void visit(V& v) {
    v("index", index);
    v("current", current);
    v("pairs", pairs);
  }
};

// Kind 1 base (indexes 1-4), 2 natural (5-14).
struct PetPropRow {
  std::int8_t kind = 0;
  std::int8_t index = 0;
  std::int32_t value = 0;
  template <class V>
  void visit(V& v) {
    v("kind", kind);
    v("index", index);
    v("value", value);
  }
};

// An educated base property (1-4): its value and maximum.
struct PetWashRow {
  std::int8_t index = 0;
  std::int32_t value = 0;
  std::int32_t max = 0;
  template <class V>
  void visit(V& v) {
    v("index", index);
    v("value", value);
    v("max", max);
  }
};

struct PetSkillRow {
  std::int32_t skill_id = 0;
  template <class V>
  void visit(V& v) {
    v("skill_id", skill_id);
  }
};

// An education ratio in hundredths.
struct PetRatioRow {
  std::int8_t index = 0;
  std::int16_t ratio = 0;
  template <class V>
  void visit(V& v) {
    v("index", index);
    v("ratio", ratio);
  }
};

// One pet as the server sends it.
struct PetRecord {
  static constexpr platform::MessageIds ids{22000};
  std::int32_t pet_id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  std::string pet_name;
  std::int8_t pet_job = 0;
  std::int16_t pet_lv = 0;
  std::int8_t pet_turn = 0;
  std::int16_t pet_turn_lv = 0;
  std::int32_t pet_typeId = 0;
  std::int8_t isFight = 0;
  std::int32_t fight_num = 0;
  std::int32_t pet_piece = 0;
  std::int8_t color = 0;
  std::vector<PetPotentialRow> special_array;
  std::vector<PetPropRow> prop_array;
  std::vector<PetWashRow> wash_array;
  std::vector<PetSkillRow> skill_array;
  std::int8_t skill_box = 0;
  std::int32_t energy_num = 0;
  std::int32_t left_time = 0;
  std::int32_t educate1 = 0, educate2 = 0, educate3 = 0, educate4 = 0;
  std::vector<PetRatioRow> educate_prop;
  std::int8_t start_lv = 0;
  template <class V>
  void visit(V& v) {
    v("pet_id", pet_id);
    v("server_id", server_id);
    v("plat_id", plat_id);
    v("pet_name", pet_name);
    v("pet_job", pet_job);
    v("pet_lv", pet_lv);
    v("pet_turn", pet_turn);
    v("pet_turn_lv", pet_turn_lv);
    v("pet_typeId", pet_typeId);
    v("isFight", isFight);
    v("fight_num", fight_num);
    v("pet_piece", pet_piece);
    v("color", color);
    v("special_array", special_array);
    v("prop_array", prop_array);
    v("wash_array", wash_array);
    v("skill_array", skill_array);
    v("skill_box", skill_box);
    v("energy_num", energy_num);
    v("left_time", left_time);
    v("educate1", educate1);
    v("educate2", educate2);
    v("educate3", educate3);
    v("educate4", educate4);
    v("educate_prop", educate_prop);
    v("start_lv", start_lv);
  }
};
PLATFORM_RECORD(PetRecord);

// The pet list; its result is not looked at.
struct PetListRecord {
  static constexpr platform::MessageIds ids{22001};
  std::int8_t result = 0;
  std::vector<PetRecord> pets;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("pets", pets);
  }
};
PLATFORM_RECORD(PetListRecord);

// Type 1 normal (gold coins), 2 advanced, 3 platinum (diamonds).
struct PetEducateRequest {
  static constexpr platform::MessageIds ids{22002};
  PetKey pet;
  std::int8_t type = 0;
  template <class V>
  void visit(V& v) {
    v("pet", pet);
    v("type", type);
  }
};
PLATFORM_RECORD(PetEducateRequest);

struct PetCandidateRow {
  std::int8_t index = 0;
  std::int32_t value = 0;
  std::int8_t flag = 0;
  template <class V>
  void visit(V& v) {
    v("index", index);
    v("value", value);
    v("flag", flag);
  }
};

// The education's candidates and the balances after it (read whatever the result).
struct PetEducateAnswer {
  static constexpr platform::MessageIds ids{22002};
  std::int8_t result = 0;
  PetKey pet;
  std::vector<PetCandidateRow> values;
  std::uint32_t coins = 0;
  std::int32_t unused = 0;
  std::int32_t golds = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("pet", pet);
    v("values", values);
    v("coins", coins);
    v("unused", unused);
    v("golds", golds);
  }
};
PLATFORM_RECORD(PetEducateAnswer);

// The result and the pet's key: 22003, 22005, 22006, 22008, 22009.
struct PetResultRecord {
  static constexpr platform::MessageIds ids{22003, 22005, 22006, 22008, 22009};
  std::int8_t result = 0;
  PetKey pet;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("pet", pet);
  }
};
PLATFORM_RECORD(PetResultRecord);

struct PetKeyRow {
  PetKey key;
  template <class V>
  void visit(V& v) {
    v("key", key);
  }
};

// The fighting pets, in order.
struct PetFightRequest {
  static constexpr platform::MessageIds ids{22004};
  std::vector<PetKeyRow> pets;
  template <class V>
  void visit(V& v) {
    v("pets", pets);
  }
};
PLATFORM_RECORD(PetFightRequest);

// On success the fighting pets' keys follow; a refusal carries only the count.
struct PetFightAnswer {
  static constexpr platform::MessageIds ids{22004};
  std::int8_t result = 0;
  std::vector<PetKeyRow> pets;
  std::int16_t count = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    if (result == 1) {
      v("pets", pets);
    } else {
      v("count", count);
    }
  }
};
PLATFORM_RECORD(PetFightAnswer);

// Puts a bag item on the pet (22005) or takes it off (22006).
struct PetEquipRequest {
  static constexpr platform::MessageIds ids{22005, 22006};
  std::int32_t pet_id = 0;
  GoodsKey item;
  template <class V>
  void visit(V& v) {
    v("pet_id", pet_id);
    v("item", item);
  }
};
PLATFORM_RECORD(PetEquipRequest);

// The equipment of the pet asked (no result byte).
struct PetEquipListRecord {
  static constexpr platform::MessageIds ids{22007};
  std::vector<GoodsRecord> goods;
  template <class V>
  void visit(V& v) {
    v("goods", goods);
  }
};
PLATFORM_RECORD(PetEquipListRecord);

// The pet's skills in their new slot order.
struct PetSkillOrderRequest {
  static constexpr platform::MessageIds ids{22009};
  PetKey pet;
  std::vector<PetSkillRow> skills;
  template <class V>
  void visit(V& v) {
    v("pet", pet);
    v("skills", skills);
  }
};
PLATFORM_RECORD(PetSkillOrderRequest);

// The pet learns the skill book (the book's key first).
struct PetLearnRequest {
  static constexpr platform::MessageIds ids{22010};
  GoodsKey book;
  PetKey pet;
  template <class V>
  void visit(V& v) {
    v("book", book);
    v("pet", pet);
  }
};
PLATFORM_RECORD(PetLearnRequest);

struct PetLearnAnswer {
  static constexpr platform::MessageIds ids{22010};
  std::int8_t result = 0;
  PetKey pet;
  std::int32_t learned = 0;
  std::int32_t forgotten = 0;  // 0 none
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("pet", pet);
    v("learned", learned);
    v("forgotten", forgotten);
  }
};
PLATFORM_RECORD(PetLearnAnswer);

struct PetBookRow {
  std::int32_t id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  std::int32_t skill_id = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("server_id", server_id);
    v("plat_id", plat_id);
    v("skill_id", skill_id);
  }
};

// The skill books a pet can learn (no result byte).
struct PetBookListRecord {
  static constexpr platform::MessageIds ids{22011};
  std::vector<PetBookRow> books;
  template <class V>
  void visit(V& v) {
    v("books", books);
  }
};
PLATFORM_RECORD(PetBookListRecord);

// An automatic education: type, tries (10, 20 or 50) and the six condition flags.
struct PetAutoEducateRequest {
  static constexpr platform::MessageIds ids{22012};
  PetKey pet;
  std::int8_t type = 0;
  std::int8_t times = 0;
  std::array<std::int8_t, 6> flags{};
  template <class V>
  void visit(V& v) {
    v("pet", pet);
    v("type", type);
    v("times", times);
    v("flags", flags);
  }
};
PLATFORM_RECORD(PetAutoEducateRequest);

struct PetChangeRow {
  std::int8_t index = 0;
  std::int32_t change = 0;
  template <class V>
  void visit(V& v) {
    v("index", index);
    v("change", change);
  }
};

// One try of an automatic education: its changes and whether it was kept.
struct PetTryRow {
  std::vector<PetChangeRow> changes;
  std::int8_t kept = 0;
  template <class V>
  void visit(V& v) {
    v("changes", changes);
    v("kept", kept);
  }
};

struct PetTotalRow {
  std::int8_t index = 0;
  std::int32_t change = 0;
  std::int8_t flag = 0;
  template <class V>
  void visit(V& v) {
    v("index", index);
    v("change", change);
    v("flag", flag);
  }
};

// An automatic education's result.
struct PetAutoVo {
  PetKey pet;
  std::vector<PetTryRow> result_array;
  std::vector<PetTotalRow> final_array;
  std::int32_t coins = 0;
  std::int32_t energy_num = 0;
  std::int32_t golds = 0;
  template <class V>
  void visit(V& v) {
    v("pet", pet);
    v("result_array", result_array);
    v("final_array", final_array);
    v("coins", coins);
    v("energy_num", energy_num);
    v("golds", golds);
  }
};
PLATFORM_RECORD(PetAutoVo);

struct PetAutoEducateAnswer {
  static constexpr platform::MessageIds ids{22012};
  std::int8_t result = 0;
  PetAutoVo run;
  template <class V>
  void visit(V& v) {
    v("result", result);
    if (result == 1) v("run", run);
  }
};
PLATFORM_RECORD(PetAutoEducateAnswer);

struct PetStarPropRow {
  std::int8_t index = 0;
  std::int32_t value = 0;
  template <class V>
  void visit(V& v) {
    v("index", index);
    v("value", value);
  }
};

// The pet's star information (no result byte).
struct PetStarRecord {
  static constexpr platform::MessageIds ids{22013};
  PetKey pet;
  std::int32_t next_fightNum = 0;
  std::vector<PetStarPropRow> prop_array;
  std::int8_t start_lv = 0;
  std::int32_t start_exp = 0;
  std::int32_t start_maxExp = 0;
  template <class V>
  void visit(V& v) {
    v("pet", pet);
    v("next_fightNum", next_fightNum);
    v("prop_array", prop_array);
    v("start_lv", start_lv);
    v("start_exp", start_exp);
    v("start_maxExp", start_maxExp);
  }
};
PLATFORM_RECORD(PetStarRecord);

struct PetFeedRow {
  GoodsKey item;
  std::int32_t count = 0;
  template <class V>
  void visit(V& v) {
    v("item", item);
    v("count", count);
  }
};

// Star-up items fed to the pet.
struct PetFeedRequest {
  static constexpr platform::MessageIds ids{22014};
  PetKey pet;
  std::vector<PetFeedRow> items;
  template <class V>
  void visit(V& v) {
    v("pet", pet);
    v("items", items);
  }
};
PLATFORM_RECORD(PetFeedRequest);

struct PetFeedAnswer {
  static constexpr platform::MessageIds ids{22014};
  std::int8_t result = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
  }
};
PLATFORM_RECORD(PetFeedAnswer);

}  // namespace client
