#include "client/modules/pet/PetController.h"

#include "client/ClientContext.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/role/LevelGate.h"

namespace client {

PetController::PetController(ClientContext& ctx) : Controller(ctx) { registerAllProtocals(); }

void PetController::registerAllProtocals() { registerResponses({{22000, 22014}}); }

void PetController::request22001() { SendFmtToGame(22001, ""); }

void PetController::request22005(int petId, int id, int serverId, int platId) {
  SendFmtToGame(22005, "iihh", {petId, id, serverId, platId});
  GoodsUtils::getInstance(ctx()).isChangePetEquipList.insert(id);
}

bool PetController::enterFromMenu() {
  if (refusedBelow(ctx(), kOpenLevel)) return true;
  // The pet screen belongs to the pet feature; until it is there the tab says so.
  return refuseNotOpen(ctx());
}

}  // namespace client
