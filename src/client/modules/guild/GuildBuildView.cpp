/*
 * Shows what each of three donation tiers costs and gives, and sends a donation once the player
 * confirms it. The texts are filled once, in the constructor, from the configuration table;
 * btnHandler() reads the tier's row again for the dialog and the request.
 */
#include "client/modules/guild/GuildBuildView.h"

#include "client/common/Alert.h"
#include "client/config/Config.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/guild/GuildController.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace client {

GuildBuildView::GuildBuildView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  for (int i = 0; i < 4; ++i) {
    const int number = i + 1;
    uiToolsOf(ctx).initButtonEvent(
        *child<engine::Button>(kButton[i]),
        [this, number](engine::Widget&, engine::TouchEventType) { btnHandler(number); });
  }
  fillTexts();
  root->setVisible(false);
}

void GuildBuildView::fillTexts() {
  TextTables& texts = textsOf(ctx());
  auto label = [&texts](const char* key, int i) { return texts.label("guild_lang", key, i); };
  auto set = [this](int text, const std::string& value) {
    child<engine::Label>(kText[text - 1])->setString(value);
  };
  const config::GuildBuildTable& tiers = configOf(ctx()).GuildBuild();
  for (int tier = 1; tier <= 3; ++tier) {
    const config::GuildBuild row = tiers.tier(tier).value_or(config::GuildBuild{});
    // A tier is priced in coins when buildCoin is above 0, otherwise in buildGold.
    const int cost = row.buildCoin > 0 ? row.buildCoin : row.buildGold;
    const char* key = tier == 1 ? "buildContent1" : "buildContent2";
    // The eleven labels are shared out as 1 to 3 for tier 1, 4 to 7 for tier 2 and 8 to 11 for
    // tier 3. Tier 1 has one label fewer because it shows no need_vip line.
    const int first = tier == 1 ? 1 : tier == 2 ? 4 : 8;
    set(first, fillText(label(key, 1), cost));
    set(first + 1, fillText(label(key, 2), row.guildMoney, row.guildExp));
    set(first + 2, fillText(label(key, 3), row.guildBuild));
    if (tier > 1) set(first + 3, fillText(label(key, 4), row.need_vip));
  }
}

void GuildBuildView::onEnter() {
  BaseView::onEnter();
  UITools::showAnimate(*root());
}

void GuildBuildView::btnHandler(int index) {
  if (index == 4) return onExit();
  // A tier missing from the table yields a default record, so the dialog still opens.
  const config::GuildBuild row = configOf(ctx()).GuildBuild().tier(index).value_or(config::GuildBuild{});
  AlertOptions ask;
  ask.content =
      index == 1 ? fillText(textsOf(ctx()).text("guild_lang", "buildContent3_1").value_or(""), row.buildCoin)
                 : fillText(textsOf(ctx()).text("guild_lang", "buildContent3_2").value_or(""), row.buildGold);
  ClientContext& c = ctx();
  // The dialog's callback holds the context and a copy of the row, not `this`, so it does not
  // depend on this window or on the local row still existing.
  ask.confirm = [&c, row] { GuildController::getInstance(c).request18006(row.buildCoin, row.buildGold); };
  alertOf(ctx()).showAlert(std::move(ask));
}

}  // namespace client
