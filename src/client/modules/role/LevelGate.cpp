/*
 * Gates feature entry by the level in the held role record, floating a message when it refuses.
 * The fallback texts apply when other_lang lacks the key.
 */
#include "client/modules/role/LevelGate.h"

#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"

namespace client {

int roleLevel(ClientContext& ctx) {
  const RoleVo* role = roleInPlay(ctx);
  return role ? role->level : 0;
}

bool refusedBelow(ClientContext& ctx, int level, std::string_view key) {
  // Without a record the level counts as 0, so a positive gate refuses; at gate 30, level 29 is
  // refused and 30 passes.
  if (roleLevel(ctx) >= level) return false;
  std::string_view format = textsOf(ctx).text("other_lang", key).value_or("功能%s级开启");
  messageOf(ctx).showMsg(fillText(format, level));
  return true;
}

bool refuseNotOpen(ClientContext& ctx) {
  std::string_view text = textsOf(ctx).text("other_lang", "levelContent2").value_or("功能尚未开启");
  messageOf(ctx).showMsg(std::string(text), {}, ColorUtils::getc4bColor(6));
  return true;
}

}  // namespace client
