#pragma once
// What the activity answers fire on the global event system, for the screens
// that show activity state (the main screen's icon row among them):
//   NEW_ACTIVITY          ActivityTable (30090)
//   SHOW_CROSS_TITLE      ActivityState of activity 20 (30090, when listed)
//   NEW_ACTIVITY_4        std::vector<int>: running double-reward ids (30030)
//   ACTIVITY_2_GET        int: limited-purchase packs on offer (30000)
//   NEW_ACTIVITY_BIG_ROLL int prizes, int free turns left (30070)
//   REDATE_OPEN           bool (30160)
//   ACTIVITY_14_REMOVE, ACTIVITY_15_REMOVE  nothing (30120, 30150)

#include <map>

namespace client {

struct ActivityState {
  int act_id = 0;
  int act_time = 0;  // seconds left; -1 permanent, 0 closed
  int act_sign = 0;  // above 0 when something can be claimed
};

using ActivityTable = std::map<int, ActivityState>;

}  // namespace client
