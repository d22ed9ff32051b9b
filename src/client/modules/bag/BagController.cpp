#include "client/modules/bag/BagController.h"

#include "client/ClientContext.h"
#include "client/GameContrl.h"
#include "client/core/event/EventSystem.h"
#include "client/core/net/GameNet.h"
#include "client/core/state/ClientState.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/role/RoleController.h"
#include "platform/net/MessageAdapter.h"

namespace client {

BagController::BagController(ClientContext& ctx) : Controller(ctx) {
  BIND_PROTOCAL(15001, response15001);
  registerAllProtocals();
  timerNode = &createTimerNode();
  oneTimeSign = false;
}

void BagController::registerAllProtocals() {
  registerResponses({{15002, 15006}, {16000, 16001}, {16014, 16016}, {16020, 16021}, {16030, 16031}});
}

void BagController::request15001(int location) {
  SendRecord(15001, ItemListRequest{static_cast<std::int8_t>(location)});
}

void BagController::response15001() {
  auto answer = ReadRecord<ItemListRecord>();
  if (!answer) return;
  int location = answer->location;
  RoleController* role = RoleController::Instance(ctx());
  std::string uid = role && role->model.mainRole ? role->model.mainRole->uid : std::string("0");
  model.lists[location][uid] = std::move(answer->goods);
  model.bagUseNum = answer->bagUseNum;
  model.bagMaxNum = answer->bagMaxNum;
  model.fireValue = answer->fireValue;
  model.bagUpNeedGolds = answer->bagUpNeedGolds;
  if (!oneTimeSign) {
    ctx().gameContrl().currentState().onRun(48);
    oneTimeSign = true;
  }
  ctx().globalEvents().FireWith(GlobalEventType::GOODS_UPDATE, location);
  if (location == GlobalConfigType::LOCATION_BAG)
    ctx().globalEvents().FireWith(GlobalEventType::FIGURE_NEW_EQUIP, location);
}

std::vector<GoodsRecord> BagController::goodsOf(int location, const std::string& uid) const {
  auto byLocation = model.lists.find(location);
  if (byLocation == model.lists.end()) return {};
  auto byRole = byLocation->second.find(uid);
  return byRole == byLocation->second.end() ? std::vector<GoodsRecord>{} : byRole->second;
}

void BagController::showEquipTips(const std::optional<GoodsRecord>& /*item*/, int /*location*/,
                                  int /*subtype*/) {}

}  // namespace client
