#include "client/modules/skill/SkillController.h"

#include <string>

#include "client/ClientContext.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/role/LevelGate.h"
#include "client/modules/skill/SkillRecords.h"

namespace client {

SkillController::SkillController(ClientContext& ctx) : Controller(ctx) {
  BIND_PROTOCAL(14003, response14003);
  registerAllProtocals();
}

void SkillController::registerAllProtocals() { registerResponses({{14000, 14002}, {14004, 14006}}); }

void SkillController::request14002(int kind, const std::vector<int>& ids) {
  sendDirect(14002, [&](DirectMessage& message) {
    message.writeFmt("c", {kind});
    std::vector<platform::Fields> rows;
    rows.reserve(ids.size());
    for (int id : ids) rows.push_back({id});
    message.writeList("i", rows);
  });
}

void SkillController::request14005(const std::vector<int>& ids) {
  std::string format = "h" + std::string(ids.size(), 'i');
  platform::Fields values{static_cast<int>(ids.size())};
  for (int id : ids) values.emplace_back(id);
  SendFmtToGame(14005, format, values);
}

void SkillController::getSkillInfo() { SendFmtToGame(14000, ""); }

void SkillController::getInscriptionData() { SendFmtToGame(14003, ""); }

void SkillController::response14003() {
  auto answer = ReadRecord<InscriptionDrawRecord>();
  if (!answer) return;
  ctx().globalEvents().FireWith(GlobalEventType::UPDATE_SKILL_DO, answer->freeCount != 0);
}

bool SkillController::enterFromMenu() {
  if (refusedBelow(ctx(), kOpenLevel)) return true;
  // The skill screen belongs to the skill feature; until it is there the tab says so.
  return refuseNotOpen(ctx());
}

}  // namespace client
