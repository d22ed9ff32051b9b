/*
 * Turns server answers into model data and events, and opens the list view and the panels on
 * demand. The constructor binds the handlers; after that an answer usually updates the model first
 * and then fires, since several events carry little or no data and leave listeners to read the
 * model. Panels are created on first opening and kept in one map by id, which the answer handlers
 * search when they need to update a panel directly.
 */
#include "client/modules/activity/ActivityController.h"

#include <algorithm>

#include "client/core/BuildSettings.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/activity/ActivityCatalogue.h"
#include "client/modules/activity/ActivityPanel.h"
#include "client/modules/activity/ActivityView.h"
#include "client/modules/activity/ActivityWords.h"
#include "client/modules/activity/FloatingText.h"
#include "client/modules/activity/RebateWheelView.h"
#include "client/modules/title/TitleController.h"

namespace client {
namespace {

constexpr int kGrowthFund = 10;
constexpr int kFruitTree = 11;
constexpr int kRebateWheel = 17;

}  // namespace

ActivityController::ActivityController(ClientContext& ctx) : Controller(ctx) {
  // The number is needed because GiftPackListRecord also answers 30170.
  on<30000>(&ActivityController::response30000);
  on(&ActivityController::response30030);
  on(&ActivityController::response30070);
  // With VARNOLT_EXAMINE set the list answer has no handler here, so act_list and openList are not
  // filled from it and NEW_ACTIVITY is not fired for it.
  if (!buildOf(ctx).VARNOLT_EXAMINE) on(&ActivityController::response30090);
  on(&ActivityController::response30120);
  on(&ActivityController::response30150);
  on(&ActivityController::response30160);
  bindClaims();
  bindOffers();
}

// Defined here because the header only forward-declares ActivityView and ActivityPanel, and
// destroying the unique_ptr members needs the complete types.
ActivityController::~ActivityController() = default;

// The first call only constructs the view; the view's own onEnter is called from the second
// opening on.
void ActivityController::onEnter() {
  if (!view_) {
    view_ = std::make_unique<ActivityView>(ctx());
    return;
  }
  view_->onEnter();
}

void ActivityController::onExit() {
  if (view_) view_->onExit();
}

// The id is recorded before the lookup, so act_type changes even when the id is unknown or has no
// opener.
void ActivityController::openActivityById(int id) {
  act_type = id;
  const ActivityEntry* entry = activityEntry(id);
  if (entry == nullptr) return;
  switch (entry->opener) {
    case ActivityOpener::Panel:
      return openPanel(id);
    case ActivityOpener::CrossLimit:
      return openCrossLimit();
    case ActivityOpener::CrossCarnival:
      return openCrossCarnival();
    case ActivityOpener::CrossTitles:
      return TitleController::getInstance(ctx()).openCrossTitle();
    case ActivityOpener::None:
      return;
  }
}

// The reference points into the map, whose elements do not move when others are added. If no panel
// can be made the slot stays null, so panel(id) still gives nullptr and the next opening tries
// again.
void ActivityController::openPanel(int id) {
  auto& held = panels_[id];
  if (held) {
    held->onEnter();
  } else {
    held = makeActivityPanel(ctx(), id);
    if (!held) return;
  }
  // These two panels ask nothing themselves: their opener does, on every opening.
  if (id == kGrowthFund) getInvestFundInfos();
  if (id == kFruitTree) getFruitTreeData();
}

// Called directly, this leaves act_type as it was; only openActivityById records the id.
void ActivityController::openCrossLimit() { openPanel(kCrossLimit); }

void ActivityController::openCrossCarnival() { openPanel(kCrossCarnival); }

ActivityPanel* ActivityController::panel(int id) const {
  auto found = panels_.find(id);
  return found == panels_.end() ? nullptr : found->second.get();
}

std::string ActivityController::getLevelDec(int lv) const { return activityLevelCaption(lv); }

// The flag is not sent; it waits in isFlush until response30160 reads it. A second call before the
// answer overwrites it.
void ActivityController::getRedateInfos(bool flush) {
  isFlush = flush;
  send<30160>(ActivityInfoRequest{});
}

void ActivityController::response30000(const GiftPackListRecord& answer) {
  model.gift_list2 = answer.packs;
  actDispatcher.fire(ActivityEventType::ACTIVITY_2);
  globalEventsOf(ctx()).fire(GlobalEventType::ACTIVITY_2_GET, model.gift_list2);
}

// Keeps the ids whose flag is exactly 1: rows 1 on, 2 off, 5 on give {1, 5}. The event goes out
// for an empty result too, so listeners learn that nothing is doubled.
void ActivityController::response30030(const DoubleFlagsRecord& answer) {
  std::vector<int> on;
  for (const DoubleFlagRow& row : answer.flags)
    if (row.on == 1) on.push_back(row.id);
  globalEventsOf(ctx()).fire(GlobalEventType::NEW_ACTIVITY_4, on);
}

void ActivityController::response30070(const BigWheelRecord& answer) {
  model.bigRoll_leftTimes = answer.leftTimes;
  model.bigRoll_needGolds = answer.needGolds;
  model.bigRoll_needGolds10 = answer.needGolds10;
  model.big_roll_list = answer.slots;
  actDispatcher.fire(ActivityEventType::ACTIVITY_BIG_ROLL);
  globalEventsOf(ctx()).fire(GlobalEventType::NEW_ACTIVITY_BIG_ROLL,
                             BigRollOffer{model.big_roll_list, model.bigRoll_leftTimes});
}

// Builds two results in one pass: the table with every id, where a repeated id keeps its last row,
// and the list for the screen in message order. A closed month card is appended after the others,
// but only if the answer holds it.
void ActivityController::response30090(const ActivityListRecord& answer) {
  ActivityTable table;
  std::vector<ActivityState> listed;
  for (const ActivityRow& row : answer.activities) {
    ActivityState entry{row.act_id, row.act_time, row.act_sign};
    // Leaves out closed entries, ids above 20 and the limited sale: an open 99 or 18 goes into the
    // table but not the list, while an open 19 goes into both.
    if (entry.act_time != 0 && entry.act_id <= kHighestListed && entry.act_id != kCrossLimit)
      listed.push_back(entry);
    table[entry.act_id] = entry;
  }
  // The month card stays listed when closed: permanent, with nothing to claim.
  if (auto card = table.find(kMonthCard); card != table.end() && card->second.act_time == 0)
    listed.push_back(ActivityState{kMonthCard, -1, 0});
  // These two events carry their entry with them and fire before the model is replaced, so a
  // listener that reads model.act_list now still sees the previous list.
  if (auto titles = table.find(kCrossTitles); titles != table.end())
    globalEventsOf(ctx()).fire(GlobalEventType::SHOW_CROSS_TITLE, titles->second);
  if (auto limit = table.find(kCrossLimit); limit != table.end())
    globalEventsOf(ctx()).fire(GlobalEventType::SHOW_CROSS_LIMIT, limit->second);
  // After the moves the local containers must not be read, which is why NEW_ACTIVITY below passes
  // the model's table.
  model.act_list = std::move(table);
  model.openList = std::move(listed);
  actDispatcher.fire(ActivityEventType::ACTIVITY_ALL);
  globalEventsOf(ctx()).fire(GlobalEventType::NEW_ACTIVITY, model.act_list);
}

void ActivityController::response30120(const RebateRecord& answer) {
  actDispatcher.fire(ActivityEventType::ACTIVITY_14, answer);
  if (answer.act_sign == 2) globalEventsOf(ctx()).fire(GlobalEventType::ACTIVITY_14_REMOVE);
}

// One row with a sign other than 1 is enough to count as unclaimed: signs 1 and 0 give true. An
// empty list gives false and so also fires the removal event, as does an act_time of 0.
void ActivityController::response30150(const DailyRechargeRecord& answer) {
  bool unclaimed = std::any_of(answer.gift_list.begin(), answer.gift_list.end(),
                               [](const DailyRechargeRow& row) { return row.gift_sign != 1; });
  actDispatcher.fire(ActivityEventType::ACTIVITY_15, DailyRechargeState{answer, unclaimed});
  if (!unclaimed || answer.act_time == 0) globalEventsOf(ctx()).fire(GlobalEventType::ACTIVITY_15_REMOVE);
}

// Both numbers must be nonzero for the wheel to count as open: 2 tries at times 22 give true, 0
// tries at 22 give false. The view is refreshed only if it has been opened before.
void ActivityController::response30160(const RebateWheelRecord& answer) {
  model.timesRedate = answer.times;
  model.surplusCountRedate = answer.surplusCount;
  model.needGoldRedate = answer.needGold;
  globalEventsOf(ctx()).fire(GlobalEventType::REDATE_OPEN, answer.surplusCount != 0 && answer.times != 0);
  if (auto* wheel = dynamic_cast<RebateWheelView*>(panel(kRebateWheel))) wheel->updateView(isFlush);
}

}  // namespace client
