#pragma once
// The world boss: a timed event in which every joined player attacks one
// shared boss in rounds. The controller keeps the last boss record and the
// last damage ranking, answers 31000 to 31006, tells the main screen through
// WORLD_BOSS_OPEN and its own screens through a private dispatcher, and opens
// the boss screen and the ranking screen.

#include <memory>
#include <optional>
#include <vector>

#include "client/base/AwaitedAnswer.h"
#include "client/base/Controller.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/worldBoss/WorldBossRecords.h"

namespace client {

class WorldBossView;
class WorldBossRankView;

class WorldBossController : public Controller<WorldBossController> {
 public:
  explicit WorldBossController(ClientContext& ctx);
  ~WorldBossController() override;
  const char* className() const override { return "WorldBossController"; }

  // Opens the boss screen (made on the first call) over every other open view.
  void onEnter() override;
  // Hides the boss screen.
  void onExit() override;
  // Opens the ranking screen the same way.
  void openRankView();
  // The main screen's activity icon: join first, the ranking once the event is over, else the boss.
  void enterFromActivityIcon();
  // The team-fight hub's card: the ranking once the event is over, else join first, else the boss.
  void enterFromTeamFightCard();
  // The automatic attack belongs to the login: it stops without a further request.
  void onLogout() override;

  void request31000();
  void request31001();
  void request31002();
  void request31003();
  void request31004();
  void request31005(int on);
  void response31000(const WorldBossVo& boss);
  void response31001(const WorldBossRankRecord& ranking);
  void response31002(const WorldBossResultRecord& answer);
  void response31003(const WorldBossResultRecord& answer);
  void response31004(const WorldBossResultRecord& answer);
  void response31005(const WorldBossResultRecord& answer);
  void response31006(const WorldBossPushRecord& push);

  struct Model {
    std::optional<WorldBossVo> bossVo;
    std::vector<WorldBossAttVo> att_list;
  };
  Model model;
  // Private dispatcher of the WorldBossEventType ids.
  EventSystem eventDispatcher;
  // Invisible node on the air layer carrying the one-shot delays.
  engine::Node* timerNode = nullptr;
  WorldBossView* view() const { return view_.get(); }
  WorldBossRankView* rankView() const { return rankView_.get(); }

 private:
  void answerAttack(const WorldBossResultRecord& answer, int kind);
  // The result text, or "---" for a code without one.
  std::string resultText(int code) const;
  std::unique_ptr<WorldBossView> view_;
  std::unique_ptr<WorldBossRankView> rankView_;
  // The boss screen opens only for the answer to a join of this login.
  AwaitedAnswer joinAsked_;
  // An attack's answer plays its effect once, for the attack asked.
  AwaitedAnswer attackAsked_;
  // One refresh waits after attack successes, however many arrive meanwhile.
  bool refreshPending_ = false;
};

}  // namespace client
