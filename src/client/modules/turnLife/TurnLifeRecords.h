#pragma once
// The rebirth messages: rebirth (32000), soaring (55001-55003), soul
// (55101-55104) and destiny (55301-55302), declared once for the client, the
// devserver and the tests.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

// The requests that carry nothing.
struct TurnLifeEmptyRequest {
  static constexpr platform::MessageIds ids{32000, 55001, 55002, 55101, 55103, 55104, 55301, 55302};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(TurnLifeEmptyRequest);

// The one-byte answers: rebirth, a soaring activation, clearing the soul cool-down, a destiny attempt.
struct TurnLifeResultRecord {
  static constexpr platform::MessageIds ids{32000, 55003, 55103, 55302};
  std::int8_t result = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
  }
};
PLATFORM_RECORD(TurnLifeResultRecord);

// Nine values: hit points, attack, defence, hit, dodge, critical, toughness, physical and magic resistance.
using PropertyRow = std::array<std::int32_t, 9>;

struct SoaringGoodsRow {
  std::int32_t type_id = 0;
  std::int32_t count = 0;
  template <class V>
  void visit(V& v) {
    v("type_id", type_id);
    v("count", count);
  }
};

// The soaring state: the next point, the level's name, what the point adds and costs, and its chance.
struct SoaringRecord {
  static constexpr platform::MessageIds ids{55001};
  std::int16_t nextPoint = 0;
  std::string levelName;
  std::int16_t unused = 0;
  PropertyRow property{};
  std::int32_t goldConsume = 0;
  std::int32_t expConsume = 0;
  std::int16_t chance = 0;  // hundredths of a per cent
  std::vector<SoaringGoodsRow> goods;
  template <class V>
  void visit(V& v) {
    v("nextPoint", nextPoint);
    v("levelName", levelName);
    v("unused", unused);
    v("property", property);
    v("goldConsume", goldConsume);
    v("expConsume", expConsume);
    v("chance", chance);
    v("goods", goods);
  }
};
PLATFORM_RECORD(SoaringRecord);

// What soaring (55002) or the soul (55104) has added in all.
struct PropertyTotalsRecord {
  static constexpr platform::MessageIds ids{55002, 55104};
  PropertyRow property{};
  template <class V>
  void visit(V& v) {
    v("property", property);
  }
};
PLATFORM_RECORD(PropertyTotalsRecord);

struct SoaringPointRequest {
  static constexpr platform::MessageIds ids{55003};
  std::int16_t point = 0;
  template <class V>
  void visit(V& v) {
    v("point", point);
  }
};
PLATFORM_RECORD(SoaringPointRequest);

// One node of the soul ring: after its next upgrade, and at its present level.
struct SoulNodeRow {
  std::int16_t id = 0;
  PropertyRow property{};
  std::int16_t level = 0;
  std::int32_t soulConsume = 0;
  std::int16_t oldId = 0;
  PropertyRow oldProperty{};
  std::int16_t oldLevel = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("property", property);
    v("level", level);
    v("soulConsume", soulConsume);
    v("oldId", oldId);
    v("oldProperty", oldProperty);
    v("oldLevel", oldLevel);
  }
};

// The soul state: upgrades made, the cool-down left, its clearing price and the ring's nodes.
struct SoulStateRecord {
  static constexpr platform::MessageIds ids{55101};
  std::int16_t id = 0;
  std::int32_t remainTime = 0;
  std::int16_t moneyConsume = 0;
  std::vector<SoulNodeRow> soulInfo;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("remainTime", remainTime);
    v("moneyConsume", moneyConsume);
    v("soulInfo", soulInfo);
  }
};
PLATFORM_RECORD(SoulStateRecord);

struct SoulNodeRequest {
  static constexpr platform::MessageIds ids{55102};
  std::int16_t node = 0;
  template <class V>
  void visit(V& v) {
    v("node", node);
  }
};
PLATFORM_RECORD(SoulNodeRequest);

struct SoulUpgradeAnswer {
  static constexpr platform::MessageIds ids{55102};
  std::int8_t result = 0;
  std::int16_t id = 0;
  std::int32_t remainTime = 0;
  std::int16_t moneyConsume = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("id", id);
    v("remainTime", remainTime);
    v("moneyConsume", moneyConsume);
  }
};
PLATFORM_RECORD(SoulUpgradeAnswer);

// The destiny state; result 2 when destiny is at its highest level.
struct DestinyRecord {
  static constexpr platform::MessageIds ids{55301};
  std::int8_t result = 0;
  std::int8_t lucky_level = 0;
  std::int32_t last_time = 0;
  std::int8_t lucky_type = 0;
  std::int16_t item_num = 0;
  std::int16_t lucky_value = 0;
  std::int16_t n2 = 0;
  PropertyRow pre_attr{};
  PropertyRow next_attr{};
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("lucky_level", lucky_level);
    v("last_time", last_time);
    v("lucky_type", lucky_type);
    v("item_num", item_num);
    v("lucky_value", lucky_value);
    v("n2", n2);
    v("pre_attr", pre_attr);
    v("next_attr", next_attr);
  }
};
PLATFORM_RECORD(DestinyRecord);

}  // namespace client
