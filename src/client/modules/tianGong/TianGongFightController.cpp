#include "client/modules/tianGong/TianGongFightController.h"

#include "client/ClientContext.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/tianGong/TianGongEvents.h"
#include "client/modules/tianGong/TianGongRecords.h"

namespace client {

TianGongFightController::TianGongFightController(ClientContext& ctx) : Controller(ctx) {
  on(&TianGongFightController::response38100);
}

void TianGongFightController::getTianGongStatus() { send(TianGongAskRequest{}); }

void TianGongFightController::response38100(const TianGongStatusRecord& answer) {
  ctx().globalEvents().fire(GlobalEventType::TIANGONG_FIGHT_OPEN, answer.open == 1);
}

}  // namespace client
