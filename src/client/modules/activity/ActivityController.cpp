#include "client/modules/activity/ActivityController.h"

#include <algorithm>
#include <vector>

#include "client/ClientContext.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/activity/ActivityEvents.h"
#include "client/modules/activity/ActivityRecords.h"
#include "client/modules/activity/ActivityWords.h"

namespace client {
namespace {
constexpr int kCrossTitles = 20;
}  // namespace

ActivityController::ActivityController(ClientContext& ctx) : Controller(ctx) {
  BIND_PROTOCAL(30000, response30000);
  BIND_PROTOCAL(30030, response30030);
  BIND_PROTOCAL(30070, response30070);
  if (!ctx.build().VARNOLT_EXAMINE) BIND_PROTOCAL(30090, response30090);
  BIND_PROTOCAL(30120, response30120);
  BIND_PROTOCAL(30150, response30150);
  BIND_PROTOCAL(30160, response30160);
  registerAllProtocals();
}

void ActivityController::registerAllProtocals() {
  registerResponses({30001,
                     {30010, 30011},
                     {30020, 30021},
                     {30040, 30041},
                     {30050, 30051},
                     {30060, 30061},
                     30071,
                     {30100, 30101},
                     {30110, 30113},
                     30121,
                     {30130, 30131},
                     {30140, 30141},
                     30151,
                     30161,
                     {30170, 30173},
                     {36001, 36003},
                     {39000, 39001}});
}

void ActivityController::request30030() { SendFmtToGame(30030, ""); }
void ActivityController::request30070() { SendFmtToGame(30070, ""); }
void ActivityController::request30120() { SendFmtToGame(30120, ""); }
void ActivityController::request30150() { SendFmtToGame(30150, ""); }
void ActivityController::getRedateInfos() { SendFmtToGame(30160, ""); }
void ActivityController::request30000() { SendFmtToGame(30000, ""); }
void ActivityController::request30090() { SendFmtToGame(30090, ""); }

void ActivityController::openActivityById(int id) { act_type = id; }

void ActivityController::openCrossLimit() { act_type = 18; }

std::string ActivityController::getLevelDec(int lv) const { return activityLevelCaption(lv); }

void ActivityController::response30000() {
  auto answer = ReadRecord<GiftPackListRecord>();
  if (!answer) return;
  ctx().globalEvents().FireWith(GlobalEventType::ACTIVITY_2_GET, static_cast<int>(answer->packs.size()));
}

void ActivityController::response30030() {
  auto answer = ReadRecord<DoubleFlagsRecord>();
  if (!answer) return;
  std::vector<int> on;
  for (const DoubleFlagRow& row : answer->flags)
    if (row.on == 1) on.push_back(row.id);
  ctx().globalEvents().FireWith(GlobalEventType::NEW_ACTIVITY_4, on);
}

void ActivityController::response30070() {
  auto answer = ReadRecord<BigWheelRecord>();
  if (!answer) return;
  ctx().globalEvents().FireWith(GlobalEventType::NEW_ACTIVITY_BIG_ROLL,
                                static_cast<int>(answer->slots.size()), static_cast<int>(answer->leftTimes));
}

void ActivityController::response30090() {
  auto answer = ReadRecord<ActivityListRecord>();
  if (!answer) return;
  ActivityTable table;
  for (const ActivityRow& row : answer->activities)
    table[row.act_id] = ActivityState{row.act_id, row.act_time, row.act_sign};
  if (auto found = table.find(kCrossTitles); found != table.end())
    ctx().globalEvents().FireWith(GlobalEventType::SHOW_CROSS_TITLE, found->second);
  ctx().globalEvents().FireWith(GlobalEventType::NEW_ACTIVITY, table);
}

void ActivityController::response30120() {
  auto answer = ReadRecord<RebateRecord>();
  if (answer && answer->act_sign == 2) ctx().globalEvents().Fire(GlobalEventType::ACTIVITY_14_REMOVE);
}

void ActivityController::response30150() {
  auto answer = ReadRecord<DailyRechargeRecord>();
  if (!answer) return;
  bool unclaimed = std::any_of(answer->gift_list.begin(), answer->gift_list.end(),
                               [](const DailyRechargeRow& row) { return row.gift_sign != 1; });
  if (!unclaimed || answer->act_time == 0) ctx().globalEvents().Fire(GlobalEventType::ACTIVITY_15_REMOVE);
}

void ActivityController::response30160() {
  auto answer = ReadRecord<RebateWheelRecord>();
  if (!answer) return;
  bool open = answer->surplusCount != 0 && answer->times != 0;
  ctx().globalEvents().FireWith(GlobalEventType::REDATE_OPEN, open);
}

}  // namespace client
