#pragma once
// The requests and answers the activity panels share, and the claim lists:
// recharge on several days, cumulative recharge and spending, VIP gifts,
// daily recharge, limited goals, the merged-server carnival, the first
// charge and the one gift. Claim state `gift_sign`: 0 the goal is not met,
// 1 claimed, 2 can be claimed.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

// The panels' info requests without fields.
struct ActivityPanelRequest {
  static constexpr platform::MessageIds ids{30010, 30040, 30060, 30100, 30130, 30050, 30020,
                                            30110, 30140, 30170, 30172, 39000, 36001};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(ActivityPanelRequest);

// The panels' actions without fields: the VIP gift and first-charge claims, the one gift, filling and
// watering the fruit tree, opening a red packet, spinning the rebate wheel.
struct ActivityActionRequest {
  static constexpr platform::MessageIds ids{30101, 30051, 30131, 30112, 30113, 30121, 30161};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(ActivityActionRequest);

// An action naming one small number: a row or pack number, a spin count, an offer, a fund kind.
struct ActivityNumberRequest {
  static constexpr platform::MessageIds ids{30011, 30021, 30071, 30141, 39001, 30001, 30171, 30173, 36002};
  std::int8_t number = 0;
  template <class V>
  void visit(V& v) {
    v("number", number);
  }
};
PLATFORM_RECORD(ActivityNumberRequest);

// An action naming a 16-bit id: a cumulative row, a fruit.
struct ActivityIdRequest {
  static constexpr platform::MessageIds ids{30041, 30061, 30111};
  std::int16_t id = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
  }
};
PLATFORM_RECORD(ActivityIdRequest);

// 30151: the daily-recharge row to claim.
struct DailyRechargeClaimRequest {
  static constexpr platform::MessageIds ids{30151};
  std::int32_t act_id = 0;
  template <class V>
  void visit(V& v) {
    v("act_id", act_id);
  }
};
PLATFORM_RECORD(DailyRechargeClaimRequest);

// The answers that are a result byte alone: 1 success, else a result text's code.
struct ActivityResult {
  static constexpr platform::MessageIds ids{30011, 30041, 30061, 30101, 30151, 39001, 30173, 30131,
                                            30051, 30111, 30112, 30113, 30141, 30161, 36002, 36003};
  std::int8_t result = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
  }
};
PLATFORM_RECORD(ActivityResult);

// 30010: recharge on several days.
struct ActivityVo1 {
  std::int8_t gift_number = 0;
  std::int32_t gift_typeId = 0;
  std::int8_t gift_day = 0;
  std::int8_t gift_sign = 0;
  template <class V>
  void visit(V& v) {
    v("gift_number", gift_number);
    v("gift_typeId", gift_typeId);
    v("gift_day", gift_day);
    v("gift_sign", gift_sign);
  }
};
struct RechargeDaysRecord {
  static constexpr platform::MessageIds ids{30010};
  std::vector<ActivityVo1> rows;
  std::int32_t seconds = 0;
  std::int16_t days = 0;
  template <class V>
  void visit(V& v) {
    v("rows", rows);
    v("seconds", seconds);
    v("days", days);
  }
};
PLATFORM_RECORD(RechargeDaysRecord);

// 30040 cumulative recharge, 30060 cumulative spending: the rows, the seconds left and the diamonds so far.
struct ActivityVo4 {
  std::int16_t act_id = 0;
  std::int32_t total_golds = 0;
  std::int32_t gift_typeId = 0;
  std::int32_t gift_num = 0;
  std::int8_t gift_sign = 0;
  template <class V>
  void visit(V& v) {
    v("act_id", act_id);
    v("total_golds", total_golds);
    v("gift_typeId", gift_typeId);
    v("gift_num", gift_num);
    v("gift_sign", gift_sign);
  }
};
struct CumulativeRecord {
  static constexpr platform::MessageIds ids{30040, 30060};
  std::vector<ActivityVo4> rows;
  std::int32_t seconds = 0;
  std::int32_t golds = 0;
  template <class V>
  void visit(V& v) {
    v("rows", rows);
    v("seconds", seconds);
    v("golds", golds);
  }
};
PLATFORM_RECORD(CumulativeRecord);

// 30100: the VIP gifts; row i is the gift of VIP level i.
struct VipGiftRow {
  std::int32_t gift_typeId = 0;
  std::int8_t gift_sign = 0;
  template <class V>
  void visit(V& v) {
    v("gift_typeId", gift_typeId);
    v("gift_sign", gift_sign);
  }
};
struct VipGiftsRecord {
  static constexpr platform::MessageIds ids{30100};
  std::vector<VipGiftRow> rows;
  template <class V>
  void visit(V& v) {
    v("rows", rows);
  }
};
PLATFORM_RECORD(VipGiftsRecord);

// 39000: the limited goals.
struct GoalRow {
  std::int8_t id = 0;
  std::string desc;
  std::int8_t done_num = 0;
  std::int8_t total_num = 0;
  std::int8_t gift_sign = 0;
  std::int16_t get_num = 0;
  std::int16_t max_num = 0;
  std::int32_t gift_typeId = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("desc", desc);
    v("done_num", done_num);
    v("total_num", total_num);
    v("gift_sign", gift_sign);
    v("get_num", get_num);
    v("max_num", max_num);
    v("gift_typeId", gift_typeId);
  }
};
struct GoalsRecord {
  static constexpr platform::MessageIds ids{39000};
  std::vector<GoalRow> rows;
  template <class V>
  void visit(V& v) {
    v("rows", rows);
  }
};
PLATFORM_RECORD(GoalsRecord);

// 30172: the merged-server carnival.
struct CarnivalRow {
  std::int8_t gift_number = 0;
  std::string name;
  std::int32_t gift_typeId = 0;
  std::int8_t gift_sign = 0;
  template <class V>
  void visit(V& v) {
    v("gift_number", gift_number);
    v("name", name);
    v("gift_typeId", gift_typeId);
    v("gift_sign", gift_sign);
  }
};
struct CarnivalRecord {
  static constexpr platform::MessageIds ids{30172};
  std::vector<CarnivalRow> rows;
  template <class V>
  void visit(V& v) {
    v("rows", rows);
  }
};
PLATFORM_RECORD(CarnivalRecord);

// 30050: the first-charge reward.
struct FirstChargeRecord {
  static constexpr platform::MessageIds ids{30050};
  std::int32_t time = 0;
  std::int32_t gift_typeId = 0;
  std::int8_t gift_sign = 0;
  template <class V>
  void visit(V& v) {
    v("time", time);
    v("gift_typeId", gift_typeId);
    v("gift_sign", gift_sign);
  }
};
PLATFORM_RECORD(FirstChargeRecord);

// 30130: the one gift; act_time 0 when the activity has ended.
struct OneGiftRecord {
  static constexpr platform::MessageIds ids{30130};
  std::int32_t act_time = 0;
  std::int8_t act_sign = 0;
  std::int32_t gift_typeId = 0;
  template <class V>
  void visit(V& v) {
    v("act_time", act_time);
    v("act_sign", act_sign);
    v("gift_typeId", gift_typeId);
  }
};
PLATFORM_RECORD(OneGiftRecord);

}  // namespace client
