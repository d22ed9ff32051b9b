#pragma once
// The one owner of the timed activities: it keeps the latest answers of the
// activities it reads in its model, tells the main screen through global
// events and its own screens through `actDispatcher`, opens the activity list
// and the panel of any activity by id (ActivityCatalogue.h), and gives the
// level caption other features show. The model survives logout; each answer
// replaces its own fields.

#include <memory>
#include <string>
#include <vector>

#include "client/base/Controller.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/activity/ActivityEvents.h"
#include "client/modules/activity/ActivityRecords.h"

namespace client {

class ActivityView;

class ActivityController : public Controller<ActivityController> {
 public:
  static constexpr int kCrossTitles = 20;
  static constexpr int kCrossLimit = 18;
  static constexpr int kMonthCard = 6;
  static constexpr int kHighestListed = 20;

  explicit ActivityController(ClientContext& ctx);
  ~ActivityController() override;
  const char* className() const override { return "ActivityController"; }

  // Opens the activity list (made on the first call), which asks the list again.
  void onEnter() override;
  void onExit() override;
  // Keeps `act_type` and opens that activity's panel; an id without one opens nothing.
  void openActivityById(int act_type);
  void openCrossLimit();
  void openCrossCarnival();
  // The level caption of the activity and skill rows ("100级", "1转1", "2转").
  std::string getLevelDec(int lv) const;

  void request30030() { send<30030>(ActivityInfoRequest{}); }
  void request30070() { send<30070>(ActivityInfoRequest{}); }
  void request30120() { send<30120>(ActivityInfoRequest{}); }
  void request30150() { send<30150>(ActivityInfoRequest{}); }
  void getRedateInfos(bool flush = false);
  void request30000() { send<30000>(ActivityInfoRequest{}); }
  void request30090() { send<30090>(ActivityInfoRequest{}); }

  void response30000(const GiftPackListRecord& answer);
  void response30030(const DoubleFlagsRecord& answer);
  void response30070(const BigWheelRecord& answer);
  void response30090(const ActivityListRecord& answer);
  void response30120(const RebateRecord& answer);
  void response30150(const DailyRechargeRecord& answer);
  void response30160(const RebateWheelRecord& answer);

  struct Model {
    std::vector<GiftPackRow> gift_list2;
    int bigRoll_leftTimes = 0;
    int bigRoll_needGolds = 0;
    int bigRoll_needGolds10 = 0;
    std::vector<WheelSlotRow> big_roll_list;
    // The last list by id (closed entries too) and the entries the list screen shows, in order.
    ActivityTable act_list;
    std::vector<ActivityState> openList;
    int timesRedate = 0;  // multiplier x 10
    int surplusCountRedate = 0;
    int needGoldRedate = 0;
  };
  Model model;
  EventSystem actDispatcher;
  // The activity last asked for by id.
  int act_type = 0;
  // The flag of the last getRedateInfos.
  bool isFlush = false;
  ActivityView* view() const { return view_.get(); }

 private:
  void openPanel(int act_type);
  std::unique_ptr<ActivityView> view_;
};

}  // namespace client
