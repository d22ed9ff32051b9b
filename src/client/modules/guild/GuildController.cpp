#include "client/modules/guild/GuildController.h"

#include "client/ClientContext.h"
#include "client/core/event/EventSystem.h"
#include "client/language/TextTables.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/guild/GuildRecords.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/role/RoleRecords.h"
#include "client/utils/Message.h"

namespace client {
namespace {
constexpr int kNoGuild = 2;
}  // namespace

GuildController::GuildController(ClientContext& ctx) : Controller(ctx) {
  BIND_PROTOCAL(18004, response18004);
  registerAllProtocals();
}

void GuildController::registerAllProtocals() {
  registerResponses({{18000, 18003}, {18005, 18020}, {18030, 18033}, {18040, 18047}});
}

void GuildController::request18004() { SendFmtToGame(18004, ""); }

void GuildController::response18004() {
  auto result = ReadRecord<ResultRecord>();
  if (!result) return;
  RoleController* role = RoleController::Instance(ctx());
  if (result->result == 0 || result->result > kNoGuild) {
    ctx().message().showMsg(std::string(ctx().texts().result("guild_lang", "result", result->result)));
  }
  if (result->result == kNoGuild) {
    model.guildName = std::string();
    if (role && role->model.mainRole) role->model.mainRole->guild_name.clear();
    return;
  }
  auto guild = ReadRecord<GuildVoRecord>();
  if (!guild) return;
  model.guildName = guild->guildName;
  model.guildDailySign = guild->guildDailySign;
  if (role) role->setGuildName(guild->guildName);
  if (guild->guildDailySign > 0) ctx().globalEvents().Fire(GlobalEventType::GUILD_SIGN_NEW);
}

}  // namespace client
