#pragma once
// The one controller of purgatory and the demon towers.
//
// Purgatory is a ladder of 39 boss floors (13 bosses at three difficulties):
// the controller keeps the state the server tells (12201), sweeps (12202),
// resets the day (12203) and challenges a floor (12204), whose fight the
// server queues as the next hang-up fight.
//
// The towers (55201 to 55212): the towers open today, each tower's floors,
// stars and mystery boss, the star gifts, the challenges (played on a tower
// fight screen of their own) and the sweep. An answer about one tower applies
// to the tower it was asked for, whatever tower is current when it comes.

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/base/AwaitedAnswer.h"
#include "client/base/Controller.h"
#include "client/modules/fight/FightReport.h"
#include "client/modules/purgatory/PurgatoryRecords.h"
#include "client/modules/purgatory/TowerRecords.h"

namespace client {

class PurgatoryFastView;
class PurgatoryView;
class TowerEnterView;
class TowerFight;
class TowerGift;
class TowerHelp;
class TowerMain;

// Difficulties of purgatory.
enum PurgatoryType : int { Normal = 1, Hard1 = 2, Hard2 = 3 };
inline constexpr int PurgatoryFLOOR_MAX = 13;
inline constexpr int kPurgatoryTopFloor = 39;

// One floor of a tower.
struct TowerFloorVo {
  int towerId = 0;
  int id = 0;
  std::int32_t monId = 0;
  int monLv = 0;
  std::string monName;
  int monCount = 0;
  bool isPass = false;
  int star = 0;
  friend bool operator==(const TowerFloorVo&, const TowerFloorVo&) = default;
};

// The mystery boss waiting in a tower.
struct TowerBossVo {
  std::int32_t monId = 0;
  std::string monName;
  int monLv = 0;
  int monCount = 0;
  friend bool operator==(const TowerBossVo&, const TowerBossVo&) = default;
};

// One tower as the server last told it.
struct TowerVo {
  int id = 0;
  int isCanEnter = 0;
  std::optional<int> resetTime;
  int remainTime = 0;
  int maxStar = 0;
  int nowMaxStar = 0;
  // Top floor first; empty until the tower's first 55202 answer.
  std::vector<TowerFloorVo> info;
  std::optional<TowerBossVo> bossInfo;
};

class PurgatoryController : public Controller<PurgatoryController> {
 public:
  explicit PurgatoryController(ClientContext& ctx);
  ~PurgatoryController() override;
  const char* className() const override { return "PurgatoryController"; }

  // Below level 50 a floating message; else the screens (made on the first call), the state asked
  // (12201 unless a boss fight is queued, 55201), every open view closed and the entry screen shown.
  void onEnter() override;
  // Hides the entry and floor screens.
  void onExit() override;
  // What belongs to the role goes: the model, the queued fight, the towers and their countdowns.
  void onLogout() override;
  // After every hang-up fight: a queued purgatory boss fight is over.
  void refreshCopy() { boss_fight = false; }

  // --- Purgatory ---
  void request12201();
  void response12201();
  void request12202();
  void response12202();
  void request12203();
  void response12203();
  void request12204(int floorId);
  void response12204();
  // Opens the sweep list when none is open and hands it the entries.
  void updateRewardView(const std::vector<SweepEntryRow>& entries);
  // Closes the sweep list; the next sweep builds a new one.
  void closeFastView();

  int getPurgatoryFloor() const;
  int getPurgatoryType() const;
  int getNextFloorType() const;
  bool isFirstPass(int id) const;
  bool isPassToday(int id) const;
  bool isNotAnyOpened() const { return model.hellOpenedList.empty(); }
  bool isfastClean() const { return model.hellTodayList.size() < model.hellOpenedList.size(); }
  int getCDTime() const { return model.cdTime; }
  bool canReset() const { return model.resetCount != 1; }
  std::optional<std::string> getFirstPassRole(int id) const;

  struct Model {
    std::vector<int> hellOpenedList;
    std::set<int> todayStatusList;
    std::vector<int> hellTodayList;
    std::map<int, std::string> roleNameList;
    int resetCount = 0;
    int cdTime = 0;
  };
  Model model;
  int curFightID = 0;
  bool boss_fight = false;

  // --- Towers ---
  void request55201();
  void response55201();
  void request55202(std::optional<int> towerId = std::nullopt);
  void response55202();
  void request55203(int towerId, int selector);
  void response55203();
  void request55205(std::optional<int> towerId, int giftCount);
  void response55205();
  void request55206(std::optional<int> towerId, int giftCount);
  void response55206();
  void request55207(int towerId, int floorId);
  void response55207();
  void request55208(int towerId, int floorId);
  void response55208();
  void request55209(int towerId);
  void response55209();
  void request55210();
  void response55210();
  void request55211(std::optional<int> towerId = std::nullopt);
  void response55211();
  void request55212(std::optional<int> towerId = std::nullopt);
  void response55212();

  // A copy of the current tower's record, or an empty record when there is none.
  TowerVo getNowTowerInfo() const;
  void resetTowerData() { nowTowerId.reset(); }

  std::map<int, TowerVo> towerInfoSet;
  std::map<int, TowerGiftRow> giftResult;
  int remainEnterNumber = 0;
  std::optional<int> nowTowerId;

  // --- Screens (made by the first onEnter) ---
  PurgatoryView* purgatoryView() const { return purgatoryView_.get(); }
  TowerMain* towerView() const { return towerView_.get(); }
  TowerEnterView* view() const { return view_.get(); }
  TowerGift* giftView() const { return giftView_.get(); }
  PurgatoryFastView* fastView() const { return fastView_.get(); }
  // The tower fight of the newest challenge answer, until its end dialog is confirmed.
  TowerFight* towerFight() const { return towerFight_.get(); }
  void closeTowerFight();
  // The towers' rules window: a new one for each opening.
  void openTowerHelp();
  void closeTowerHelp();
  TowerHelp* towerHelp() const { return towerHelp_.get(); }

 private:
  void init();
  void showResultText(int entry);
  // The tower a request without one is for; nothing (and one console line) when none is current.
  std::optional<int> towerFor(std::optional<int> given, const char* what);
  // The tower the oldest unanswered request of `messageId` was for; nothing for an unrequested answer.
  std::optional<int> answeredTower(int messageId);
  void sendForTower(int messageId, int towerId);
  TowerVo& tower(int towerId);
  void playTowerFight(int towerId, std::vector<FightReport> reports, int result, int goodsId, int count);
  void sendChallenge(int messageId, int towerId, int floorId);
  void readChallenge(int messageId);
  // Destroys a closed window at the next frame, outside its own touch handler.
  template <class View>
  void retire(std::unique_ptr<View>& view);

  std::unique_ptr<PurgatoryView> purgatoryView_;
  std::unique_ptr<TowerMain> towerView_;
  std::unique_ptr<TowerEnterView> view_;
  std::unique_ptr<TowerGift> giftView_;
  std::unique_ptr<PurgatoryFastView> fastView_;
  std::unique_ptr<TowerFight> towerFight_;
  std::unique_ptr<TowerHelp> towerHelp_;
  std::map<int, std::deque<int>> asked_;
  // The sweep list opens only for the answer to a sweep of this login.
  AwaitedAnswer sweepAsked_;
  engine::Node* timerNode_ = nullptr;
};

}  // namespace client
