#include "client/modules/skill/SkillController.h"

#include <string>

namespace client {

SkillController::SkillController(ClientContext& ctx) : Controller(ctx) { registerAllProtocals(); }

void SkillController::registerAllProtocals() { registerResponses({{14000, 14006}}); }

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

}  // namespace client
