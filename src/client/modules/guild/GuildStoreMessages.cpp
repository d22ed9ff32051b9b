// The guild controller's shop, skill and divine-beast messages.

#include "client/core/event/EventSystem.h"
#include "client/language/TextFormat.h"
#include "client/modules/GlobalConfigType.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/guild/GuildController.h"
#include "client/modules/guild/GuildEvents.h"
#include "client/modules/role/RoleController.h"

namespace client {

// --- Shop ---

void GuildController::request18007() { send<18007>(GuildAsk{}); }
void GuildController::request18008() { send<18008>(GuildAsk{}); }
void GuildController::request18009(int typeId) { send<18009>(GuildIdRequest{typeId}); }
void GuildController::request18010() { send<18010>(GuildAsk{}); }

// A refused answer leaves the model as it was and fires no event. The two costs travel in the
// event and are not stored here.
void GuildController::response18007(const GuildShopAnswer& answer) {
  if (answer.result != 1) return showResult(answer.result);
  model.ownBuild = answer.ownBuild;
  model.guildShopList = answer.stock;
  guildDispatcher.fire(GuildEventType::GUILD_SHOW_INFO,
                       GuildEventType::ShopCosts{answer.upgradeCost, answer.refreshCost});
}

// Stores the stock and fires the event even when the result is not 1, so the shop is redrawn from
// what the answer carried. The event has no costs this time, which a listener must tell apart from
// the one fired for 18007.
void GuildController::response18008(const GuildShopRefreshAnswer& answer) {
  model.guildShopList = answer.stock;
  if (answer.result != 1) showResult(answer.result);
  guildDispatcher.fire(GuildEventType::GUILD_SHOW_INFO, std::nullopt);
}

// The new contribution goes to two places, the model and the guild record if one is loaded, so the
// two must be kept equal. The event fires before the goods lookup: a type id without goods data
// still refreshes the shop, but shows no gain line and sends no bag request.
void GuildController::response18009(const GuildBuyAnswer& answer) {
  if (answer.result != 1) return showResult(answer.result);
  model.ownBuild = answer.ownBuild;
  if (model.guildVo) model.guildVo->guildOwnBuild = answer.ownBuild;
  guildDispatcher.fire(GuildEventType::GUILD_SHOW_INFO, std::nullopt);
  std::optional<config::Goods> goods = GoodsUtils::getInstance(ctx()).getGoodsInfoByTypeId(answer.typeId);
  if (!goods) return;
  showLines({resultText(1), fillText("获得：Lv%s %s x%s", goods->lv, goods->goods_name, answer.count)});
  BagController::getInstance(ctx()).request15001(GlobalConfigType::LOCATION_BAG);
}

// Patches the level into the loaded guild record at once, so readers see it before 18004 is
// answered.
void GuildController::response18010(const GuildShopUpgradeAnswer& answer) {
  if (answer.result != 1) return showResult(answer.result);
  if (model.guildVo) model.guildVo->guildShopLv = answer.level;
  request18004();
  showLines({fillText("帮派商店等级达到%s", answer.level)});
}

// --- Skills ---

void GuildController::request18018(int skillId) { send<18018>(GuildIdRequest{skillId}); }
void GuildController::request18019() { send<18019>(GuildActionAsk{}); }
void GuildController::request18020() { send<18020>(GuildActionAsk{}); }

// A learned skill is not written to the model here; the new list arrives with the answer to 18020.
// The result text is shown on success and failure alike.
void GuildController::response18018(const GuildResult& answer) {
  if (answer.result == 1) {
    request18004();
    request18020();
  }
  showResult(answer.result);
}

void GuildController::response18019(const GuildAcademyAnswer& answer) {
  if (answer.result != 1) return showResult(answer.result);
  request18004();
  showLines({fillText("帮派技能等级达到%s", answer.level)});
}

// Clears the bonuses first, so an attribute absent from this answer does not keep its old value.
// If an attribute comes twice, the later value wins. The model is complete before the event fires,
// because listeners get just the academy cost with it.
void GuildController::response18020(const GuildSkillAnswer& answer) {
  model.skillList = answer.skills;
  model.my_skill_list.clear();
  for (const GuildSkillBonus& bonus : answer.bonuses) model.my_skill_list[bonus.prop] = bonus.value;
  guildDispatcher.fire(GuildEventType::GUILD_SKILL_LIST, static_cast<int>(answer.academyCost));
}

// --- Divine beast ---

void GuildController::request18030() { send<18030>(GuildActionAsk{}); }
void GuildController::request18031() { send<18031>(GuildActionAsk{}); }
void GuildController::request18032() { send<18032>(GuildActionAsk{}); }
void GuildController::request18033() { send<18033>(GuildActionAsk{}); }

// The beast is stored before either event goes out. The global event fires again for each answer
// whose blessTime is zero or less, including the refetches made after 18031, 18032 and 18033.
void GuildController::response18030(const GuildBossVo& boss) {
  model.bossVo = boss;
  guildDispatcher.fire(GuildEventType::GUILD_BOSS_INFO);
  if (boss.blessTime <= 0) globalEventsOf(ctx()).fire(GlobalEventType::GUILD_BOSS_NEW, boss);
}

void GuildController::response18031(const GuildResult& answer) {
  showResult(answer.result);
  if (answer.result == 1) request18030();
}

void GuildController::response18032(const GuildBlessAnswer& answer) {
  if (answer.result != 1) return showResult(answer.result);
  request18030();
  RoleController& role = RoleController::getInstance(ctx());
  // The answer carries the new total, not the gain, so the old amount must be read before setCoins
  // overwrites it: 1500 before and 1800 in the answer shows 300.
  const std::int64_t before = role.model.mainRole ? role.model.mainRole->coins : 0;
  showLines({fillText("获得金币x%s", static_cast<std::int64_t>(answer.coins) - before)});
  role.setCoins(answer.coins);
}

// Success shows no message and just fetches the beast again.
void GuildController::response18033(const GuildResult& answer) {
  if (answer.result == 1) return request18030();
  showResult(answer.result);
}

}  // namespace client
