// The claim lists of the activity controller: recharge on several days,
// cumulative recharge and spending, VIP gifts, daily recharge, limited goals,
// the merged-server carnival, the first charge and the one gift. A claim's
// success asks its list again and refreshes nothing else.

#include <algorithm>

#include "client/core/event/EventSystem.h"
#include "client/modules/activity/ActivityController.h"
#include "client/modules/activity/ClaimListPanel.h"
#include "client/modules/activity/FloatingText.h"

namespace client {
namespace {

// Counts every sign other than 0, whatever its value: rows with signs 0, 1 and 2 give 2. An empty
// list gives 0.
template <class Row>
int metRows(const std::vector<Row>& rows) {
  return static_cast<int>(
      std::count_if(rows.begin(), rows.end(), [](const Row& row) { return row.gift_sign != 0; }));
}

}  // namespace

// Called once from the constructor. The message number is written out where several messages share
// one answer type, as CumulativeRecord does for 30040 and 30060 and ActivityResult does for the
// claims; the other handlers are bound by their record type alone.
void ActivityController::bindClaims() {
  on(&ActivityController::response30010);
  on<30040>(&ActivityController::response30040);
  on<30060>(&ActivityController::response30060);
  on(&ActivityController::response30100);
  on(&ActivityController::response39000);
  on(&ActivityController::response30172);
  on(&ActivityController::response30050);
  on(&ActivityController::response30130);
  on<30011>(&ActivityController::response30011);
  on<30041>(&ActivityController::response30041);
  on<30061>(&ActivityController::response30061);
  on<30101>(&ActivityController::response30101);
  on<30151>(&ActivityController::response30151);
  on<39001>(&ActivityController::response39001);
  on<30173>(&ActivityController::response30173);
  on<30051>(&ActivityController::response30051);
  on<30131>(&ActivityController::response30131);
}

// Takes the request to repeat as a member function pointer, so one body serves each claim handler
// below. The caller picks the request that matches its list; a wrong one would leave the claimed
// row showing its old state.
template <class Ask>
void ActivityController::claimAnswered(const ActivityResult& answer, Ask askAgain, const char* key) {
  // Only 1 counts as success. Any other value goes to the result text with its number and sends no
  // new request, so the rows on screen stay as they are.
  if (answer.result == 1) return (this->*askAgain)();
  showResultText(ctx(), "activity_lang", key, answer.result);
}

// The rows go into the model before the event fires, because ClaimHead carries only the seconds
// and the days; a listener has to read the rows from gift_list1.
void ActivityController::response30010(const RechargeDaysRecord& answer) {
  model.gift_list1 = answer.rows;
  actDispatcher.fire(ActivityEventType::ACTIVITY_1, ClaimHead{answer.seconds, answer.days});
  globalEventsOf(ctx()).fire(GlobalEventType::NEW_ACTIVITY_1);
}

// Shares its record type with response30060 but fills gift_list4, where that one fills gift_list7.
// Mixing up the two lists would still compile.
void ActivityController::response30040(const CumulativeRecord& answer) {
  model.gift_list4 = answer.rows;
  actDispatcher.fire(ActivityEventType::ACTIVITY_4, ClaimHead{answer.seconds, answer.golds});
}

void ActivityController::response30060(const CumulativeRecord& answer) {
  model.gift_list7 = answer.rows;
  actDispatcher.fire(ActivityEventType::ACTIVITY_7, ClaimHead{answer.seconds, answer.golds});
}

void ActivityController::response30100(const VipGiftsRecord& answer) {
  model.gift_list9 = answer.rows;
  actDispatcher.fire(ActivityEventType::ACTIVITY_9);
}

// The goals are not kept in the model; the event carries the rows and the met count. An empty
// answer still reaches the panel first, and then the removal event goes out.
void ActivityController::response39000(const GoalsRecord& answer) {
  actDispatcher.fire(ActivityEventType::ACTIVITY_16, GoalsState{answer.rows, metRows(answer.rows)});
  if (answer.rows.empty()) globalEventsOf(ctx()).fire(GlobalEventType::ACTIVITY_16_REMOVE);
}

// This answer fires no event: the rows are stored and handed straight to the carnival panel.
void ActivityController::response30172(const CarnivalRecord& answer) {
  model.gift_list_cross2 = answer.rows;
  // Before the first opening panel() returns nullptr, the cast stays null and only the model is
  // updated.
  if (auto* carnival = dynamic_cast<ClaimListPanel*>(panel(kCrossCarnival)))
    carnival->initInfo(model.gift_list_cross2, metRows(model.gift_list_cross2));
}

// Nothing is stored here, so a screen that starts listening after the event has to send
// request30050 to get the reward.
void ActivityController::response30050(const FirstChargeRecord& answer) {
  actDispatcher.fire(ActivityEventType::ACTIVITY_5, answer);
}

void ActivityController::response30130(const OneGiftRecord& answer) {
  actDispatcher.fire(ActivityEventType::ACTIVITY_12, answer);
}

// With result 1 this sends request30010, whose answer replaces gift_list1 and fires ACTIVITY_1
// again. The claim's answer itself changes no row.
void ActivityController::response30011(const ActivityResult& a) {
  claimAnswered(a, &ActivityController::request30010);
}
void ActivityController::response30041(const ActivityResult& a) {
  claimAnswered(a, &ActivityController::request30040);
}
void ActivityController::response30061(const ActivityResult& a) {
  claimAnswered(a, &ActivityController::request30060);
}
void ActivityController::response30101(const ActivityResult& a) {
  claimAnswered(a, &ActivityController::request30100);
}
// The repeated request ends in response30150, which works out again whether a row is unclaimed and
// can then fire the removal event.
void ActivityController::response30151(const ActivityResult& a) {
  claimAnswered(a, &ActivityController::request30150);
}
// Failures here look up their text under "onLineResult" instead of the default "result" key.
void ActivityController::response39001(const ActivityResult& a) {
  claimAnswered(a, &ActivityController::request39000, "onLineResult");
}
void ActivityController::response30173(const ActivityResult& a) {
  claimAnswered(a, &ActivityController::request30172);
}
// The first-charge claim asks the activity list, so that the list and the main screen show the claim.
void ActivityController::response30051(const ActivityResult& a) {
  claimAnswered(a, &ActivityController::request30090);
}
void ActivityController::response30131(const ActivityResult& a) {
  claimAnswered(a, &ActivityController::request30130);
}

}  // namespace client
