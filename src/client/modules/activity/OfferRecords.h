#pragma once
// The answers of the activities that sell, draw or grow: the spending wheel
// and the spins of both prize wheels, the pack purchases, the red-packet
// opening, the growth fund, the fruit tree and the treasure box.

#include <cstdint>
#include <vector>

#include "client/modules/activity/ActivityRecords.h"
#include "platform/net/Record.h"

namespace client {

// 30020: the spending wheel: spins left, a diamond figure and the slots.
struct SpendWheelRecord {
  static constexpr platform::MessageIds ids{30020};
  std::int16_t leftTimes = 0;
  std::int32_t needGolds = 0;
  std::vector<WheelSlotRow> slots;
  template <class V>
  void visit(V& v) {
    v("leftTimes", leftTimes);
    v("needGolds", needGolds);
    v("slots", slots);
  }
};
PLATFORM_RECORD(SpendWheelRecord);

// One stop of a spin: the slot number drawn.
struct SpinStop {
  std::int8_t index = 0;
  template <class V>
  void visit(V& v) {
    v("index", index);
  }
};
// 30021 and 30071: a spin's result, the diamonds left and the slots drawn (none on a failure).
struct SpinAnswer {
  static constexpr platform::MessageIds ids{30021, 30071};
  std::int8_t result = 0;
  std::int32_t golds = 0;
  std::vector<SpinStop> stops;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("golds", golds);
    v("stops", stops);
  }
};
PLATFORM_RECORD(SpinAnswer);

// 30001 and 30171: a pack purchase's result and the diamonds left.
struct PurchaseAnswer {
  static constexpr platform::MessageIds ids{30001, 30171};
  std::int8_t result = 0;
  std::int32_t golds = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("golds", golds);
  }
};
PLATFORM_RECORD(PurchaseAnswer);

// 30121: a red packet opened: result, the rebate share in percent and the rebate diamonds.
struct RebateOpenAnswer {
  static constexpr platform::MessageIds ids{30121};
  std::int8_t result = 0;
  std::int16_t share = 0;
  std::int32_t diamonds = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("share", share);
    v("diamonds", diamonds);
  }
};
PLATFORM_RECORD(RebateOpenAnswer);

// 36003: the growth-fund level to claim.
struct FundAwardRequest {
  static constexpr platform::MessageIds ids{36003};
  std::int8_t fundType = 0;
  std::int16_t level = 0;
  template <class V>
  void visit(V& v) {
    v("fundType", fundType);
    v("level", level);
  }
};
PLATFORM_RECORD(FundAwardRequest);

struct FundLevel {
  std::int16_t level = 0;
  template <class V>
  void visit(V& v) {
    v("level", level);
  }
};
struct FundGoods {
  std::int32_t baseID = 0;
  std::int32_t num = 0;
  template <class V>
  void visit(V& v) {
    v("baseID", baseID);
    v("num", num);
  }
};
struct FundRewardRow {
  std::int16_t lev = 0;
  std::vector<FundGoods> normalGoosList;
  std::vector<FundGoods> highGoosList;
  template <class V>
  void visit(V& v) {
    v("lev", lev);
    v("normalGoosList", normalGoosList);
    v("highGoosList", highGoosList);
  }
};
// 36001: the growth funds: bought flags, the levels claimed of each and the rewards by level.
struct FundRecord {
  static constexpr platform::MessageIds ids{36001};
  std::int8_t normal = 0;
  std::vector<FundLevel> normalVoList;
  std::int8_t high = 0;
  std::vector<FundLevel> highVoList;
  std::vector<FundRewardRow> rewardVoList;
  template <class V>
  void visit(V& v) {
    v("normal", normal);
    v("normalVoList", normalVoList);
    v("high", high);
    v("highVoList", highVoList);
    v("rewardVoList", rewardVoList);
  }
};
PLATFORM_RECORD(FundRecord);

// 30110: the fruit tree. status: 0 growing, 1 harvested, 2 ripe.
struct FruitRow {
  std::int16_t groupValue = 0;
  std::int32_t giftID = 0;
  std::int8_t status = 0;
  template <class V>
  void visit(V& v) {
    v("groupValue", groupValue);
    v("giftID", giftID);
    v("status", status);
  }
};
struct TreeRecord {
  static constexpr platform::MessageIds ids{30110};
  std::int32_t surplusTime = 0;  // 0: not open
  std::int16_t curGrowValue = 0;
  std::int32_t fullSurplusTime = 0;  // 0: the bottle is full
  std::int32_t fullNeedGold = 0;
  std::vector<FruitRow> fruitList;
  template <class V>
  void visit(V& v) {
    v("surplusTime", surplusTime);
    v("curGrowValue", curGrowValue);
    v("fullSurplusTime", fullSurplusTime);
    v("fullNeedGold", fullNeedGold);
    v("fruitList", fruitList);
  }
};
PLATFORM_RECORD(TreeRecord);

// 30140: the treasure box's two offers.
struct BoxRecord {
  static constexpr platform::MessageIds ids{30140};
  std::int32_t act_time = 0;
  std::int32_t cost1 = 0;  // 0: free this time
  std::int32_t cost2 = 0;
  std::int8_t num1 = 0;
  std::int16_t num2 = 0;
  std::int32_t gift_typeId = 0;
  std::int32_t golds = 0;
  template <class V>
  void visit(V& v) {
    v("act_time", act_time);
    v("cost1", cost1);
    v("cost2", cost2);
    v("num1", num1);
    v("num2", num2);
    v("gift_typeId", gift_typeId);
    v("golds", golds);
  }
};
PLATFORM_RECORD(BoxRecord);

}  // namespace client
