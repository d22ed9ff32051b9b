#pragma once
// The escort's messages (62000-62006), declared once for the client, the devserver and the tests.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

// The requests of no fields: the escort state, the ships on the route, the records and the rescue requests.
struct EscortAskRequest {
  static constexpr platform::MessageIds ids{62000, 62002, 62004, 62005};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(EscortAskRequest);

// One cargo of the state answer: goods id and amount.
struct EscortGoodsRow {
  std::int16_t id = 0;
  std::int32_t amount = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("amount", amount);
  }
};
PLATFORM_RECORD(EscortGoodsRow);

// 62000 answer: escorts and robberies left, the own trip (state 1 under way) and the grades' prices.
struct EscortStateRecord {
  static constexpr platform::MessageIds ids{62000};
  std::int8_t escortTimes = 0;
  std::int8_t grabTimes = 0;
  std::int8_t state = 0;
  std::int16_t lefttime = 0;
  std::int16_t cost1 = 0;
  std::int16_t cost2 = 0;
  std::int16_t cost3 = 0;
  std::vector<EscortGoodsRow> goods;
  template <class V>
  void visit(V& v) {
    v("escortTimes", escortTimes);
    v("grabTimes", grabTimes);
    v("state", state);
    v("lefttime", lefttime);
    v("cost1", cost1);
    v("cost2", cost2);
    v("cost3", cost3);
    v("goods", goods);
  }
};
PLATFORM_RECORD(EscortStateRecord);

// 62001 request: cargo kind (1 gold coins, 2 element shards) and grade (1 to 3).
struct EscortStartRequest {
  static constexpr platform::MessageIds ids{62001};
  std::int8_t goodstype = 0;
  std::int8_t level = 0;
  template <class V>
  void visit(V& v) {
    v("goodstype", goodstype);
    v("level", level);
  }
};
PLATFORM_RECORD(EscortStartRequest);

// 62001 answer: 1 the ship set out; other codes index the escort's result texts.
struct EscortStartAnswer {
  static constexpr platform::MessageIds ids{62001};
  std::int8_t result = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
  }
};
PLATFORM_RECORD(EscortStartAnswer);

// One ship on the route.
struct EscortShipVo {
  std::int32_t playerID = 0;
  std::int16_t sever = 0;
  std::int16_t plat = 0;
  std::string name;
  std::int8_t goodslevel = 0;  // grade 1 to 3
  std::int16_t goodsID = 0;    // 1000 gold coins; 1010 to 1013 the four shards
  std::int32_t value = 0;
  std::int16_t lefttime = 0;   // seconds of the trip left
  std::int8_t goodsstate = 0;  // 1: cooling down, cannot be robbed now
  std::int32_t achieve = 0;    // the cargo's amount
  std::int8_t times = 0;       // robberies the ship can still take, of 2
  template <class V>
  void visit(V& v) {
    v("playerID", playerID);
    v("sever", sever);
    v("plat", plat);
    v("name", name);
    v("goodslevel", goodslevel);
    v("goodsID", goodsID);
    v("value", value);
    v("lefttime", lefttime);
    v("goodsstate", goodsstate);
    v("achieve", achieve);
    v("times", times);
  }
};
PLATFORM_RECORD(EscortShipVo);

// 62002 answer: the ships on the route.
struct EscortShipsRecord {
  static constexpr platform::MessageIds ids{62002};
  std::vector<EscortShipVo> ships;
  template <class V>
  void visit(V& v) {
    v("ships", ships);
  }
};
PLATFORM_RECORD(EscortShipsRecord);

// 62003 request: the target's key and the kind (1 rob that player's ship, 2 rescue that friend).
struct EscortFightRequest {
  static constexpr platform::MessageIds ids{62003};
  std::int32_t id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  std::int8_t kind = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("server_id", server_id);
    v("plat_id", plat_id);
    v("kind", kind);
  }
};
PLATFORM_RECORD(EscortFightRequest);

// 62003 answer head: the result; on 1 (won) or 9 (lost) a fight report and the two side names follow.
struct EscortFightHead {
  static constexpr platform::MessageIds ids{62003};
  static constexpr int kWon = 1;
  static constexpr int kLost = 9;
  std::int8_t result = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
  }
};
PLATFORM_RECORD(EscortFightHead);

// The two names over the sides of a robbery or rescue, after its report.
struct EscortFightNames {
  std::string name1;
  std::string name2;
  template <class V>
  void visit(V& v) {
    v("name1", name1);
    v("name2", name2);
  }
};
PLATFORM_RECORD(EscortFightNames);

// One escort record: when, its type (1 to 5) and the name or reward placed in its text.
struct EscortRecordVo {
  std::int32_t time = 0;
  std::int8_t type = 0;
  std::string content;
  template <class V>
  void visit(V& v) {
    v("time", time);
    v("type", type);
    v("content", content);
  }
};
PLATFORM_RECORD(EscortRecordVo);

// 62004 answer.
struct EscortRecordsRecord {
  static constexpr platform::MessageIds ids{62004};
  std::vector<EscortRecordVo> records;
  template <class V>
  void visit(V& v) {
    v("records", records);
  }
};
PLATFORM_RECORD(EscortRecordsRecord);

// One rescue request of a friend whose ship is being robbed; `lefttime` 0 has expired.
struct EscortFriendVo {
  std::int32_t time = 0;
  std::int32_t friendID = 0;
  std::int16_t sever = 0;
  std::int16_t plat = 0;
  std::string name;
  std::int16_t lefttime = 0;
  template <class V>
  void visit(V& v) {
    v("time", time);
    v("friendID", friendID);
    v("sever", sever);
    v("plat", plat);
    v("name", name);
    v("lefttime", lefttime);
  }
};
PLATFORM_RECORD(EscortFriendVo);

// 62005 answer.
struct EscortFriendsRecord {
  static constexpr platform::MessageIds ids{62005};
  std::vector<EscortFriendVo> friends;
  template <class V>
  void visit(V& v) {
    v("friends", friends);
  }
};
PLATFORM_RECORD(EscortFriendsRecord);

// 62006 request: a ship owner's key.
struct EscortOwnerRequest {
  static constexpr platform::MessageIds ids{62006};
  std::int32_t id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("server_id", server_id);
    v("plat_id", plat_id);
  }
};
PLATFORM_RECORD(EscortOwnerRequest);

// 62006 answer: an unused byte, the owner's fight number and level (a negative level stands for its
// absolute value).
struct EscortOwnerAnswer {
  static constexpr platform::MessageIds ids{62006};
  std::uint8_t unused = 0;
  std::int32_t fight = 0;
  std::int16_t level = 0;
  template <class V>
  void visit(V& v) {
    v("unused", unused);
    v("fight", fight);
    v("level", level);
  }
};
PLATFORM_RECORD(EscortOwnerAnswer);

}  // namespace client
