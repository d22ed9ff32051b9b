#include "client/modules/recharge/RechargeController.h"

#include "client/ClientContext.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/recharge/RechargeRecords.h"
#include "client/modules/role/RoleController.h"

namespace client {

RechargeController::RechargeController(ClientContext& ctx) : Controller(ctx) {
  BIND_PROTOCAL(28000, response28000);
  registerAllProtocals();
}

void RechargeController::registerAllProtocals() { registerResponses({29000}); }

void RechargeController::onEnter() { SendFmtToGame(29000, ""); }

void RechargeController::request28000() { SendFmtToGame(28000, ""); }

void RechargeController::request29000() { SendFmtToGame(29000, ""); }

void RechargeController::openVIP() {}

void RechargeController::response28000() {
  auto answer = ReadRecord<VipRecord>();
  if (!answer) return;
  RoleController* role = RoleController::Instance(ctx());
  if (role) role->setVip(answer->vip_level, answer->vip_exp);
  vip_times = answer->vip_times;
  ctx().globalEvents().Fire(GlobalEventType::FIGURE_UPDATE);
}

}  // namespace client
