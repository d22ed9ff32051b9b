#pragma once
// The controller of the sky-palace camp battle: its open state (38100) and
// event, the sign-up state and sign-up (38101, 38102), the live feed (38103),
// the replays of its fights (38104), the own log (38105) and the ranking by
// winning streak (38106), and the opening of its screens.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/base/Controller.h"
#include "client/modules/fight/FightReport.h"
#include "client/modules/peakArena/PeakArenaController.h"
#include "client/modules/tianGong/TianGongRecords.h"

namespace client {

class TianGongFightingView;
class TianGongJoinView;
class TianGongFightView;

// The row kinds: a fight of the live feed, a fight of the own log.
enum class TianGongResultType { Fight = 1, Log = 2 };

// One fight: the two sides in camp order; the newest of the feed is the one in progress while the battle is
// open.
struct TianGongPair {
  std::array<TianGongSide, 2> sides;
  std::string key;
  bool isFight = false;
  int turnCount = 0;
};

namespace TianGongWords {
inline constexpr const char* kSignedUp = "已报名";
inline constexpr const char* kJoin = "参加";
inline constexpr const char* kNameAndHp = "%s(%d%%)";
inline constexpr const char* kStreak = "连胜场数：";
inline constexpr const char* kNotToday = "当天可报名";
inline constexpr const char* kSignUpDay = "周%s可报名";
inline constexpr const char* kEnded = "活动结束";
inline constexpr const char* kDays[] = {"二", "四", "六"};
inline constexpr const char* kArmies[] = {"未参与", "天庭", "魔军"};
}  // namespace TianGongWords

class TianGongFightController : public Controller<TianGongFightController> {
 public:
  // Below this many seconds before the start a sign-up is allowed.
  static constexpr int kSignUpWindow = 71400;

  explicit TianGongFightController(ClientContext& ctx);
  ~TianGongFightController() override;
  const char* className() const override { return "TianGongFightController"; }

  // Asks the sign-up state (38101); the answer opens the sign-up or the battle screen.
  void onEnter() override;
  void returnToMainView() { onEnter(); }
  void onExit() override;

  void getTianGongStatus();
  void join();
  void getFightResultInfos();
  void getOwnLog();
  void getWinRank();
  // Asks the report of a fight; a key that reads as the number 0 has none and is not sent.
  void viewFightLog(const std::string& key);

  void openJoinView();
  void openMainView();
  void openFightView(FightReport report);
  // A player's display name, by the peak arena's rule.
  std::string isOtherPlat(int serverID, const std::string& name) const;
  int getCDTime() const { return model.time; }
  static bool isCanJoin(int time) { return time == 0 || time < kSignUpWindow; }
  // The sign-up text's weekday (0 Sunday to 6 Saturday): the device clock's, unless a test sets it.
  std::function<int()> weekday;
  int today() const;

  void response38100(const TianGongStatusRecord& answer);
  void response38101(const TianGongJoinRecord& answer);
  void response38102(const TianGongResultRecord& answer);
  void response38103(const TianGongFeedRecord& feed);
  void response38104(const TianGongFightHead&);
  void response38105(const TianGongLogRecord& log);
  void response38106(const TianGongRankRecord& ranking);

  struct Model {
    int joinStatus = 0;
    int isOpened = 0;
    int time = 0;
    int reviveCount = 0;
    int army = 0;
    int winCount = 0;
    int maxCount = 0;
    int army1Count = 0;
    int army2Count = 0;
    std::vector<TianGongPair> resultList;
    std::vector<TianGongPair> fightVoList;
    std::vector<PeakRankVo> rankVo;
    std::optional<PeakRankVo> ownRankVo;
  };
  Model model;

  TianGongJoinView* joinView() const { return joinView_.get(); }
  TianGongFightView* mainView() const { return mainView_.get(); }
  TianGongFightingView* fightView() const { return fightView_.get(); }

 private:
  std::unique_ptr<TianGongJoinView> joinView_;
  std::unique_ptr<TianGongFightView> mainView_;
  std::unique_ptr<TianGongFightingView> fightView_;
};

// True when `key` reads as the number 0 (a fight without replay).
bool isNoReplayKey(const std::string& key);
// The pairs of an answer with their sides in camp order (equal camps keep the order sent).
std::vector<TianGongPair> pairsOf(const std::vector<TianGongPairRow>& rows);

}  // namespace client
