#pragma once
// What the activity answers fire: on the global event system for the screens
// that show activity state (the main screen's icon row among them), and on the
// controller's own dispatcher (`actDispatcher`) for the activity screens.

#include <map>
#include <vector>

#include "client/core/event/Event.h"
#include "client/modules/activity/ActivityRecords.h"
#include "client/modules/activity/ClaimRecords.h"
#include "client/modules/activity/OfferRecords.h"

namespace client {

struct ActivityState {
  int act_id = 0;
  int act_time = 0;  // seconds left; -1 permanent, 0 closed
  int act_sign = 0;  // above 0 when something can be claimed
};

using ActivityTable = std::map<int, ActivityState>;

// The lucky wheel on offer: its slots and the free spins left.
struct BigRollOffer {
  std::vector<WheelSlotRow> slots;
  int freeSpins = 0;
};

// The daily recharge's answer, and whether a row is still unclaimed.
struct DailyRechargeState {
  DailyRechargeRecord record;
  bool unclaimed = false;
};

// The head of a claim list: the activity's seconds left and the value so far (days with a recharge,
// diamonds recharged or spent).
struct ClaimHead {
  int seconds = 0;
  int value = 0;
  bool operator==(const ClaimHead&) const = default;
};

// The limited goals' answer and the number of its rows whose goal is met.
struct GoalsState {
  std::vector<GoalRow> rows;
  int met = 0;
};

}  // namespace client

namespace client::GlobalEventType {

// Every activity list answer (30090): the activities by id, closed ones included.
inline constexpr Event<ActivityTable> NEW_ACTIVITY{400};
// Every recharge-days answer (30010).
inline constexpr Event<> NEW_ACTIVITY_1{401};
// Every spending-wheel answer (30020).
inline constexpr Event<> NEW_ACTIVITY_3{403};
// Every double-reward answer (30030): the ids whose reward is doubled now, in message order.
inline constexpr Event<std::vector<int>> NEW_ACTIVITY_4{404};
// Fired by nothing today; the main screen may bind it.
inline constexpr Event<> ACTIVITY_1_GET{405};
// Every limited-purchase answer (30000): the packs on offer.
inline constexpr Event<std::vector<GiftPackRow>> ACTIVITY_2_GET{406};
// Every lucky-wheel answer (30070).
inline constexpr Event<BigRollOffer> NEW_ACTIVITY_BIG_ROLL{407};
// A red-packet rebate answer with every packet taken (30120).
inline constexpr Event<> ACTIVITY_14_REMOVE{409};
// A daily-recharge answer with nothing left to claim, or ended (30150).
inline constexpr Event<> ACTIVITY_15_REMOVE{410};
// A limited-goals answer with no goal left (39000).
inline constexpr Event<> ACTIVITY_16_REMOVE{411};
// An activity list answer that holds the cross-server titles (activity 20): its entry.
inline constexpr Event<ActivityState> SHOW_CROSS_TITLE{412};
// An activity list answer that holds the cross-server limited sale (activity 18): its entry.
inline constexpr Event<ActivityState> SHOW_CROSS_LIMIT{413};
// Every rebate-wheel answer (30160): tries are left at a multiplier other than 0.
inline constexpr Event<bool> REDATE_OPEN{901};

}  // namespace client::GlobalEventType

namespace client::ActivityEventType {

// The activity list arrived (the list screen redraws from the controller's model).
inline constexpr Event<> ACTIVITY_ALL{100};
// Recharge on several days arrived (rows in the model).
inline constexpr Event<ClaimHead> ACTIVITY_1{101};
// The limited-purchase packs arrived (in the model).
inline constexpr Event<> ACTIVITY_2{102};
// The spending wheel arrived (in the model).
inline constexpr Event<> ACTIVITY_3{103};
// A spending-wheel spin was answered: the slots drawn (none on a failure).
inline constexpr Event<std::vector<int>> ACTIVITY_ROLL{104};
// The cumulative recharge arrived (rows in the model).
inline constexpr Event<ClaimHead> ACTIVITY_4{105};
// The first-charge reward arrived.
inline constexpr Event<FirstChargeRecord> ACTIVITY_5{106};
// The cumulative spending arrived (rows in the model).
inline constexpr Event<ClaimHead> ACTIVITY_7{107};
// The lucky wheel arrived (in the model).
inline constexpr Event<> ACTIVITY_BIG_ROLL{108};
// A lucky-wheel spin was answered: the slots drawn (none on a failure).
inline constexpr Event<std::vector<int>> ACTIVITY_BIG_ROLL_START{109};
// The VIP gifts arrived (in the model).
inline constexpr Event<> ACTIVITY_9{110};
// The treasure box arrived.
inline constexpr Event<BoxRecord> ACTIVITY_13{113};
// A treasure box was opened: the box shakes.
inline constexpr Event<> ACTIVITY_13_Eff{114};
// The red-packet rebate arrived.
inline constexpr Event<RebateRecord> ACTIVITY_14{115};
// The rebate of an opened red packet was confirmed.
inline constexpr Event<> ACTIVITY_14_Eff{116};
// The one gift arrived.
inline constexpr Event<OneGiftRecord> ACTIVITY_12{117};
// The daily recharge arrived.
inline constexpr Event<DailyRechargeState> ACTIVITY_15{118};
// The limited goals arrived.
inline constexpr Event<GoalsState> ACTIVITY_16{119};

}  // namespace client::ActivityEventType
