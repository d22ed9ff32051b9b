#include "client/modules/tianGong/TianGongFightController.h"

#include "client/ClientContext.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/tianGong/TianGongRecords.h"

namespace client {

TianGongFightController::TianGongFightController(ClientContext& ctx) : Controller(ctx) {
  BIND_PROTOCAL(38100, response38100);
  registerAllProtocals();
}

void TianGongFightController::registerAllProtocals() { registerResponses({{38101, 38106}}); }

void TianGongFightController::getTianGongStatus() { SendFmtToGame(38100, ""); }

void TianGongFightController::response38100() {
  auto answer = ReadRecord<TianGongStatusRecord>();
  if (!answer) return;
  ctx().globalEvents().FireWith(GlobalEventType::TIANGONG_FIGHT_OPEN, answer->open == 1);
}

}  // namespace client
