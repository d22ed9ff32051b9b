#include "client/modules/role/LevelGate.h"

#include "client/ClientContext.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/role/RoleController.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"

namespace client {

int roleLevel(ClientContext& ctx) {
  RoleController* role = RoleController::Instance(ctx);
  return role && role->model.mainRole ? role->model.mainRole->level : 0;
}

bool refusedBelow(ClientContext& ctx, int level, std::string_view key) {
  if (roleLevel(ctx) >= level) return false;
  std::string_view format = ctx.texts().text("other_lang", key).value_or("功能%s级开启");
  ctx.message().showMsg(fillText(format, level));
  return true;
}

bool refuseNotOpen(ClientContext& ctx) {
  std::string_view text = ctx.texts().text("other_lang", "levelContent2").value_or("功能尚未开启");
  ctx.message().showMsg(std::string(text), {}, ColorUtils::getc4bColor(6));
  return true;
}

}  // namespace client
