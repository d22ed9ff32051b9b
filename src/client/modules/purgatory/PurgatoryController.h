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
#include "client/modules/purgatory/TowerVo.h"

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
  // The requests asked on the lost connection are never answered: the towers they were asked for go.
  void onReconnected() override;
  // After every hang-up fight: a queued purgatory boss fight is over.
  void refreshCopy() { boss_fight = false; }

  // --- Purgatory ---
  void request12201();
  void response12201(const PurgatoryStateRecord& state);
  void request12202();
  void response12202(const PurgatorySweepRecord& answer);
  void request12203();
  void response12203(const PurgatoryResultRecord& answer);
  void request12204(int floorId);
  void response12204(const PurgatoryResultRecord& answer);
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
  void response55201(const TowerListRecord& list);
  void request55202(std::optional<int> towerId = std::nullopt);
  void response55202(const TowerInfoRecord& info);
  void request55203(int towerId, int selector);
  void response55203(const TowerGiftListRecord& list);
  void request55205(std::optional<int> towerId, int giftCount);
  void response55205(const PurgatoryResultRecord& answer);
  void request55206(std::optional<int> towerId, int giftCount);
  void response55206(const PurgatoryResultRecord& answer);
  void request55207(int towerId, int floorId);
  void response55207(const TowerChallengeHead& head);
  void request55208(int towerId, int floorId);
  void response55208(const TowerChallengeHead& head);
  void request55209(int towerId);
  void response55209(const PurgatoryResultRecord& answer);
  void request55210();
  void response55210(const TowerPacketRecord& list);
  void request55211(std::optional<int> towerId = std::nullopt);
  void response55211(const TowerBossRecord& boss);
  void request55212(std::optional<int> towerId = std::nullopt);
  void response55212(const TowerBossFightHead& head);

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
  template <int Id>
  void sendForTower(int towerId);
  template <int Id>
  void sendClaim(std::optional<int> towerId, int giftCount);
  void answerClaim(int messageId, const PurgatoryResultRecord& answer, int selector);
  TowerVo& tower(int towerId);
  void playTowerFight(int towerId, std::vector<FightReport> reports, int result, int goodsId, int count);
  template <int Id>
  void sendChallenge(int towerId, int floorId);
  // The reports that follow the head of a challenge answer, read by FightUtils.
  void readChallenge(int messageId, const TowerChallengeHead& head);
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
  // Towers swept since their floors were last told: the next 55202 answer for one is a clean.
  std::set<int> sweptTowers_;
  // The sweep list opens only for the answer to a sweep of this login.
  AwaitedAnswer sweepAsked_;
  engine::Node* timerNode_ = nullptr;
};

}  // namespace client
