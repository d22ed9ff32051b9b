#pragma once
// The magic treasure (37000-37002), declared once for the client, the devserver and the tests.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

// One base property of the treasure: its index (1-4), the bonus now and what the next level adds.
struct JewelPropRow {
  std::int8_t index = 0;
  std::int32_t value = 0;
  std::int32_t gain = 0;
  template <class V>
  void visit(V& v) {
    v("index", index);
    v("value", value);
    v("gain", gain);
  }
};

// 37000 answer: the treasure as it stands (no result byte). `rate` is in tenths of a percent.
struct MagicJewelRecord {
  static constexpr platform::MessageIds ids{37000};
  std::int8_t jewel_lv = 0;
  std::vector<JewelPropRow> props;
  std::int32_t cur_exp = 0;
  std::int32_t max_exp = 0;
  std::int32_t need_golds = 0;
  std::int16_t rate = 0;
  template <class V>
  void visit(V& v) {
    v("jewel_lv", jewel_lv);
    v("props", props);
    v("cur_exp", cur_exp);
    v("max_exp", max_exp);
    v("need_golds", need_golds);
    v("rate", rate);
  }
};
PLATFORM_RECORD(MagicJewelRecord);

// 37000 request: no fields.
struct MagicJewelAskRequest {
  static constexpr platform::MessageIds ids{37000};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(MagicJewelAskRequest);

// One item fed to the treasure: its key and how many pieces.
struct JewelFeedRow {
  std::int32_t id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  std::int32_t count = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("server_id", server_id);
    v("plat_id", plat_id);
    v("count", count);
  }
};

// 37001 request: the items to feed, in the order given.
struct JewelFeedRequest {
  static constexpr platform::MessageIds ids{37001};
  std::vector<JewelFeedRow> items;
  template <class V>
  void visit(V& v) {
    v("items", items);
  }
};
PLATFORM_RECORD(JewelFeedRequest);

// 37001 answer: the result and the experience gained.
struct JewelFeedAnswer {
  static constexpr platform::MessageIds ids{37001};
  std::int8_t result = 0;
  std::int32_t exp = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("exp", exp);
  }
};
PLATFORM_RECORD(JewelFeedAnswer);

// 37002 request: how many trainings, 1 or 10.
struct JewelTrainRequest {
  static constexpr platform::MessageIds ids{37002};
  std::int8_t times = 1;
  template <class V>
  void visit(V& v) {
    v("times", times);
  }
};
PLATFORM_RECORD(JewelTrainRequest);

// One training of a 37002 answer: its critical multiple and the experience it gave.
struct JewelTrainRow {
  std::int8_t multiple = 1;
  std::int32_t exp = 0;
  template <class V>
  void visit(V& v) {
    v("multiple", multiple);
    v("exp", exp);
  }
};

// 37002 answer: the result and one row per training.
struct JewelTrainAnswer {
  static constexpr platform::MessageIds ids{37002};
  std::int8_t result = 0;
  std::vector<JewelTrainRow> trainings;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("trainings", trainings);
  }
};
PLATFORM_RECORD(JewelTrainAnswer);

}  // namespace client
