#include "client/modules/fight/FightController.h"

namespace client {

FightController::FightController(ClientContext& ctx) : Controller(ctx) {
  registerAllProtocals();
  timerNode = &createTimerNode();
}

void FightController::registerAllProtocals() {
  registerResponses({{12103, 12104}, {12110, 12115}, {20001, 20002}});
}

void FightController::onEnter() {
  ++enterCount;
  ctx().controllers().noteEntered(className());
}

void FightController::onExit() {
  ++exitCount;
  stop_fight = false;
}

void FightController::readyToFight() { ++readyCount; }

}  // namespace client
