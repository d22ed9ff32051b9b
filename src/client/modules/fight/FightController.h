#pragma once
// The hang-up fight controller: polls the server for the next fight (20001)
// under a watchdog, hands each answer to the fight screen, runs the quick
// fight (12103, 12104) and is the entry through which other features show the
// fight screen and title the next fight (a special fight queued by the server).

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "client/base/Controller.h"
#include "client/modules/fight/FieldPkRecords.h"
#include "client/modules/fight/FightRecords.h"
#include "client/modules/fight/FightResultRecord.h"

namespace client {

class FightResult;
class FightSameSceneView;
class FightSettings;
class FightView;

class FightController : public Controller<FightController> {
 public:
  explicit FightController(ClientContext& ctx);
  ~FightController() override;
  const char* className() const override { return "FightController"; }
  // The game scene opens the fight first; logout stops it after hiding the menu.
  int hookPlace(ControllerHook hook) const override {
    return hook == ControllerHook::GameShown ? 1 : hook == ControllerHook::Logout ? 2 : kAnyPlace;
  }

  // The first call makes the (hidden) screen, which starts the loop; later calls show it,
  // titling the next fight for kind 1 (map boss, `name` the map id), 98 (purgatory boss),
  // 99 (arena) or 100 (plunder), or switching to map `name` for any other kind.
  void onEnter() override { onEnter(std::nullopt, std::nullopt); }
  void onEnter(const std::optional<std::string>& name, std::optional<int> kind);
  // Stops the loop at logout and forgets what belongs to the role.
  void onExit() override;
  // The fight starts when the game scene shows; logout forgets the win rate and stops it.
  void onGameShown() override { onEnter(); }
  void onLogout() override;
  // Restarts the countdown at 5 s (after a reconnect); nothing before the screen exists.
  void readyToFight();
  void setCopyById(int mapId);
  // Asks for the next fight report, guarded by a watchdog: unanswered for 7 s it is sent
  // again; unanswered a second time the connection is closed (not manually), so that the
  // reconnect question follows.
  void request20001();
  // The answer, taken only while a poll is outstanding: a wait, the time-out, or a report to play.
  // The report that is the answer's body is read by FightUtils.
  void response20001(const FightAskRecord& answer);
  // The summary push: shown at once while the loop runs, else at the next onEnter.
  void response20002(const FightResultRecord& summary);
  void playReport();
  void request12103();
  void response12103(const QuickFightPriceRecord& price);
  void request12104();
  void response12104(const QuickFightRecord& answer);
  // The fight settings window (made on the first call).
  void openSettings();
  // The field PK window (made on the first call); the handlers are in FightFieldPk.cpp.
  void openFieldPk();
  // After every hang-up fight: the field PK list is asked again after a plunder.
  void refreshCopy();
  void getRoleList();
  void refresh();
  void buyCount();
  void findRoleInfo();
  void startPK(const PkTargetRequest& player);
  // Attacks back the plunderer of a mail; `onAccepted` (the mail's deletion) runs when accepted.
  void revenge(const PkTargetRequest& plunderer, std::function<void()> onAccepted);
  void response12110(const PkListRecord& list);
  void response12111(const PkResultRecord& answer);
  void response12112(const PkBuyCountRecord& answer);
  void response12113(const PkResultRecord& answer);
  void response12114(const PkResultRecord& answer);
  void response12115(const PkResultRecord& answer);
  FightSameSceneView* sameSceneView() const { return sameSceneView_.get(); }
  FightSettings* settingsView() const { return settings_.get(); }
  void openChat(std::optional<int> tab = std::nullopt);

  FightView* view() const { return view_.get(); }
  FightResult* resultView() const { return resultView_.get(); }
  std::optional<FightResultRecord> fastReport;
  bool pollOutstanding() const { return pollOutstanding_; }

  struct Model {};
  Model model;
  // Win rate of the last fight report; cleared by logout.
  std::optional<int> rate;
  // Whether the next opening of the fight screen shows it afresh (titled, map switched) rather
  // than only restarting the countdown; the screens that hide the fight set it.
  bool stopFight() const { return stop_fight; }
  void setStopFight(bool stop) { stop_fight = stop; }
  engine::Node* timerNode = nullptr;
  // How many times the pending 20001 has been sent.
  int times = 1;
  static constexpr double kReportWatchdogSeconds = 7;
  // The tag of the watchdog's action on the timer node.
  static constexpr int kWatchdogTag = 20001;
  // Maps whose boss bubble was dismissed or followed; emptied at logout.
  std::set<int> boss_cache;
  // Set for the rest of the run by the chat's debug command (debug builds only):
  // every fight of the own role ends in the kill finisher.
  bool kill_open = false;
  void openKillFinisher() { kill_open = true; }
  // True from an accepted plunder or revenge until the next end of a hang-up fight.
  bool isSameSceneFight = false;
  // The players met in the map, counted down in place by the field PK window.
  std::optional<PkListRecord> pkVo;
  std::function<void()> endCallback;

 private:
  std::unique_ptr<FightView> view_;
  std::unique_ptr<FightResult> resultView_;
  std::unique_ptr<FightSameSceneView> sameSceneView_;
  std::unique_ptr<FightSettings> settings_;
  bool pollOutstanding_ = false;
  bool stop_fight = true;
};

}  // namespace client
