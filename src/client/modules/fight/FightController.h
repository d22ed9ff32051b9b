#pragma once
// The hang-up fight controller. The core starts it when the loading bar
// completes and stops it at logout.

#include <optional>

#include "client/base/Controller.h"

namespace client {

class FightController : public Controller<FightController> {
 public:
  explicit FightController(ClientContext& ctx);
  const char* className() const override { return "FightController"; }

  // First call: makes the fight screen; later calls show it again.
  void onEnter() override;
  // Stops the fight: clears the boss cache, hides the screen.
  void onExit() override;
  // The fight starts when the game scene shows; logout forgets the win rate and stops it.
  void onGameShown() override { onEnter(); }
  void onLogout() override;
  // Restarts the wait for the next fight report (after a reconnect).
  void readyToFight();
  // Moves the hang-up fight to map `mapId` (a map change the server pushed during a fight).
  void setCopyById(int mapId);
  // The fight screen with the chat window over it.
  void openChat();
  // Asks for the next fight report, guarded by a watchdog: unanswered for 7 s
  // it is sent again; unanswered a second time the connection is closed
  // (not manually), so that the reconnect question follows.
  void request20001();
  // The answer: the watchdog stands down. (The report itself is read by the
  // fight playback.)
  void response20001();

  struct Model {};
  Model model;
  // Win rate of the last fight report; cleared by logout.
  std::optional<double> rate;
  bool stop_fight = false;
  // The map the hang-up fight runs in (0 until one is set).
  int copyId = 0;
  int enterCount = 0;
  int exitCount = 0;
  int readyCount = 0;
  engine::Node* timerNode = nullptr;
  // How many times the pending 20001 has been sent.
  int times = 1;
  // Set for the rest of the run by the chat's debug command (debug builds only):
  // every fight of the own role ends in the kill finisher.
  bool kill_open = false;
  static constexpr double kReportWatchdogSeconds = 7;

 private:
  void registerAllProtocals();
};

}  // namespace client
