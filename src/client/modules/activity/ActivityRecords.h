#pragma once
// The activity messages the activity controller reads itself (the double
// rewards, the activity list and the states the main screen's icon row shows),
// declared once for the client, the devserver and the tests. The messages of
// the activity panels are declared with their panels.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

// The requests without fields: the double rewards (30030), the lucky wheel (30070), the red-packet
// rebate (30120), the daily recharge (30150), the rebate wheel (30160), the limited purchase (30000)
// and the activity list (30090).
struct ActivityInfoRequest {
  static constexpr platform::MessageIds ids{30030, 30070, 30120, 30150, 30160, 30000, 30090};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(ActivityInfoRequest);

// 30030: the double-reward flags.
struct DoubleFlagRow {
  std::int8_t id = 0;
  std::int8_t on = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("on", on);
  }
};
struct DoubleFlagsRecord {
  static constexpr platform::MessageIds ids{30030};
  std::vector<DoubleFlagRow> flags;
  template <class V>
  void visit(V& v) {
    v("flags", flags);
  }
};
PLATFORM_RECORD(DoubleFlagsRecord);

// 30090: the activity list. act_time: seconds left, -1 permanent, 0 closed; act_sign above 0 when
// something can be claimed.
struct ActivityRow {
  std::int8_t act_id = 0;
  std::int32_t act_time = 0;
  std::int8_t act_sign = 0;
  template <class V>
  void visit(V& v) {
    v("act_id", act_id);
    v("act_time", act_time);
    v("act_sign", act_sign);
  }
};
struct ActivityListRecord {
  static constexpr platform::MessageIds ids{30090};
  std::vector<ActivityRow> activities;
  template <class V>
  void visit(V& v) {
    v("activities", activities);
  }
};
PLATFORM_RECORD(ActivityListRecord);

// 30000: the limited-purchase packs.
struct GiftPackRow {
  std::int8_t gift_number = 0;
  std::string gift_name;
  std::int32_t gift_typeId = 0;
  std::int32_t gift_price = 0;
  std::int32_t gift_leftNum = 0;
  std::int16_t gift_buyNum = 0;
  std::int8_t gift_leftDay = 0;
  template <class V>
  void visit(V& v) {
    v("gift_number", gift_number);
    v("gift_name", gift_name);
    v("gift_typeId", gift_typeId);
    v("gift_price", gift_price);
    v("gift_leftNum", gift_leftNum);
    v("gift_buyNum", gift_buyNum);
    v("gift_leftDay", gift_leftDay);
  }
};
struct GiftPackListRecord {
  static constexpr platform::MessageIds ids{30000, 30170};
  std::vector<GiftPackRow> packs;
  template <class V>
  void visit(V& v) {
    v("packs", packs);
  }
};
PLATFORM_RECORD(GiftPackListRecord);

// 30070: the lucky wheel.
struct WheelSlotRow {
  std::int8_t index = 0;
  std::int32_t type_id = 0;
  std::int32_t num = 0;
  template <class V>
  void visit(V& v) {
    v("index", index);
    v("type_id", type_id);
    v("num", num);
  }
};
struct BigWheelRecord {
  static constexpr platform::MessageIds ids{30070};
  std::int16_t leftTimes = 0;
  std::int32_t needGolds = 0;
  std::int32_t needGolds10 = 0;
  std::vector<WheelSlotRow> slots;
  template <class V>
  void visit(V& v) {
    v("leftTimes", leftTimes);
    v("needGolds", needGolds);
    v("needGolds10", needGolds10);
    v("slots", slots);
  }
};
PLATFORM_RECORD(BigWheelRecord);

// 30120: the red-packet rebate.
struct RebateRecord {
  static constexpr platform::MessageIds ids{30120};
  std::int32_t act_time = 0;
  std::int32_t golds = 0;
  std::int8_t act_sign = 0;  // 2: every packet taken
  std::int32_t need_golds = 0;
  std::int16_t num = 0;
  template <class V>
  void visit(V& v) {
    v("act_time", act_time);
    v("golds", golds);
    v("act_sign", act_sign);
    v("need_golds", need_golds);
    v("num", num);
  }
};
PLATFORM_RECORD(RebateRecord);

// 30150: the daily recharge.
struct DailyRechargeRow {
  std::int32_t act_id = 0;
  std::int32_t num = 0;
  std::int32_t gift_typeId = 0;
  std::int8_t gift_sign = 0;  // 1: claimed
  template <class V>
  void visit(V& v) {
    v("act_id", act_id);
    v("num", num);
    v("gift_typeId", gift_typeId);
    v("gift_sign", gift_sign);
  }
};
struct DailyRechargeRecord {
  static constexpr platform::MessageIds ids{30150};
  std::int32_t act_time = 0;
  std::int32_t golds = 0;
  std::vector<DailyRechargeRow> gift_list;
  template <class V>
  void visit(V& v) {
    v("act_time", act_time);
    v("golds", golds);
    v("gift_list", gift_list);
  }
};
PLATFORM_RECORD(DailyRechargeRecord);

// 30160: the rebate wheel.
struct RebateWheelRecord {
  static constexpr platform::MessageIds ids{30160};
  std::int8_t times = 0;  // multiplier x 10
  std::int8_t surplusCount = 0;
  std::int32_t needGold = 0;
  template <class V>
  void visit(V& v) {
    v("times", times);
    v("surplusCount", surplusCount);
    v("needGold", needGold);
  }
};
PLATFORM_RECORD(RebateWheelRecord);

}  // namespace client
