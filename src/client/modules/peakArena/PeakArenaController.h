#pragma once
// The controller of the cross-server peak arena: the open state (38008) with
// its event and join question, the own floor (38001), challenges (38002) and
// the automatic challenge every 75 s while the event is open, the ranking
// (38003), the fight log (38005) and its replays (38006), the fight reports
// (38004) on the replay screen, and the floor push after a fight (38009).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/base/Controller.h"
#include "client/modules/fight/FightReport.h"
#include "client/modules/peakArena/PeakArenaRecords.h"

namespace client {

class PeakArenaView;
class PeakArenaRank;
class PeakArenaFightView;
class PeakArenaResultFightView;

// A row of the ranking or the own record, as the rank popups draw it.
struct PeakRankVo {
  int rank = 0;
  std::int32_t roleID = 0;
  int serverID = 0;
  int platID = 0;
  int turnType = 0;
  int level = 0;
  int job = 0;
  std::int64_t capacity = 0;
  std::int64_t score = 0;  // the peak arena's score, the sky palace's winning streak
  int floor = 0;
  std::string name;
  std::string guildName;
};

class PeakArenaController : public Controller<PeakArenaController> {
 public:
  // The period of the automatic challenge, and the least time since the last challenge before one.
  static constexpr int PeakTimeGap = 75;

  explicit PeakArenaController(ClientContext& ctx);
  ~PeakArenaController() override;
  const char* className() const override { return "PeakArenaController"; }
  void onLogout() override;

  // The peak arena screen while the event is open (redrawn from the model with `fromModel`, else
  // asked again); the ranking while it is closed.
  void onEnter() override { onEnter(false); }
  void onEnter(bool fromModel);
  void onExit() override;
  void openRankView();

  void getIsOpen();
  void intoPeakArena(bool modelOnly = false);
  void startFight(std::int32_t roleID, int serverID, int platID, bool automatic = false);
  void getRankVo();
  void getFightLog();
  void viewFightLog(const std::string& key);
  // The player's details: another server's through 38007, the own server's through the role controller.
  void getRoleDetailVo(std::int32_t roleID, int serverID, int platID);
  // A player's display name and the same with a level text, seen from the own server.
  std::string isOtherPlat(int serverID, const std::string& name) const;
  std::string getOtherServerDec(int serverID, const std::string& name, const std::string& levelText) const;
  // Starts the automatic challenge unless the screen is missing or the timer runs.
  void startSchdule();
  // The own role's record as a rank row (rank, score and floor given).
  PeakRankVo ownRecord(int rank, std::int64_t score, int floor) const;

  void response38001(const PeakFloorRecord& floor);
  void response38003(const PeakRankRecord& ranking);
  void response38004(const PeakFightHead&);
  void response38005(const PeakLogRecord& log);
  void response38008(const PeakArenaStateRecord& answer);
  void response38009(const PeakFloorPush& push);

  struct Model {
    int curFloor = 0;
    std::int64_t curScore = 0;
    std::int64_t nextScore = 0;
    std::vector<PeakFloorRow> roleVoList;
    std::vector<PeakRankVo> rankVo;
    std::optional<PeakRankVo> ownRankVo;
    std::vector<PeakLogRow> fightVoList;
  };
  Model model;

  bool isOpened = false;
  bool isRequest = false;
  bool isShow = false;
  std::optional<long long> joinTime;
  bool notFresh = false;
  bool fightNoFresh = false;
  bool playLog = false;
  bool scheduleRunning() const { return schedule_; }

  PeakArenaView* view() const { return view_.get(); }
  PeakArenaRank* rankView() const { return rankView_.get(); }
  PeakArenaFightView* fightView() const { return fightView_.get(); }
  PeakArenaResultFightView* resultView() const;

 private:
  void openFightView();
  void autoChallenge();
  void closeScreens();
  long long nowSeconds() const;

  bool schedule_ = false;
  std::unique_ptr<PeakArenaView> view_;
  std::unique_ptr<PeakArenaRank> rankView_;
  std::unique_ptr<PeakArenaFightView> fightView_;
};

// Seeds the client's random source from the clock as the automatic draws do: the first six characters of
// the reversed decimal text of the whole seconds.
void seedFromClock(ClientContext& ctx);

}  // namespace client
