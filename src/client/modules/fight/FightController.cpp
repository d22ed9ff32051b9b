#include "client/modules/fight/FightController.h"

#include "client/ClientContext.h"
#include "client/core/net/GameNet.h"
#include "client/modules/chat/ChatController.h"
#include "engine/actions/Composites.h"
#include "platform/net/MessageAdapter.h"

namespace client {

FightController::FightController(ClientContext& ctx) : Controller(ctx) {
  defineMethod("response20001", [this] { response20001(); });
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

void FightController::onLogout() {
  rate.reset();
  onExit();
}

void FightController::readyToFight() { ++readyCount; }

void FightController::setCopyById(int mapId) { copyId = mapId; }

void FightController::openChat() {
  onEnter();
  ChatController::getInstance(ctx()).onEnter();
}

void FightController::request20001() {
  SendFmtToGame(20001, "");
  timerNode->runAction(engine::sequenceOf(engine::delayTime(kReportWatchdogSeconds), engine::callFunc([this] {
                                            ++times;
                                            if (times > 2) {
                                              times = 1;
                                              ctx().gameNet().DisconnectSocket();
                                              return;
                                            }
                                            request20001();
                                          })));
}

void FightController::response20001() {
  times = 1;
  timerNode->stopAllActions();
  // The report's fields are the fight playback's to read.
  ctx().gameNet().adapter().skipCurrent();
}

}  // namespace client
