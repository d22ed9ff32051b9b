/*
 * Shows the beast's growth, coins and two countdowns from the guild controller's model, and passes
 * button presses on as requests. Entering asks for the state; the answer fires GUILD_BOSS_INFO,
 * and setInfo() redraws and restarts a one-second countdown. Between answers tick() lowers local
 * copies of the times, so the model itself is not changed. Two tagged actions do the timed work:
 * the poller on the root node and the countdown on the panel.
 */
#include "client/modules/guild/GuildBossView.h"

#include <algorithm>

#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/bag/NewSigns.h"
#include "client/modules/guild/GuildBeast.h"
#include "client/modules/guild/GuildController.h"
#include "client/modules/guild/GuildEvents.h"
#include "client/modules/help/HelpView.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/DownTime.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"

namespace client {
namespace {

std::string bossText(ClientContext& ctx, int i) {
  return std::string(textsOf(ctx).label("guild_lang", "bossContent", i));
}

}  // namespace

GuildBossView::GuildBossView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  for (int i = 1; i <= 6; ++i) {
    const std::string text = bossText(ctx, i);
    // Texts 3, 5 and 6 have a place for a value, filled with 0 until setInfo() writes the real
    // ones.
    child<engine::Label>(kText[i - 1])->setString(i == 3 || i == 5 || i == 6 ? fillText(text, 0) : text);
  }
  for (int i = 0; i < 4; ++i) {
    const int number = i + 1;
    uiToolsOf(ctx).initButtonEvent(
        *child<engine::Button>(kButton[i]),
        [this, number](engine::Widget&, engine::TouchEventType) { btnHandler(number); });
  }
  GuildController& guild = GuildController::getInstance(ctx);
  bindings_ += guild.guildDispatcher.bind(GuildEventType::GUILD_BOSS_INFO, [this] { setInfo(); });
  root->setVisible(false);
}

void GuildBossView::onEnter() {
  UITools::showAnimate(*root());
  GuildController& guild = GuildController::getInstance(ctx());
  // Entering a screen that is already shown replays the animation but sends no second request
  // here.
  if (!isShown()) {
    BaseView::onEnter();
    guild.request18030();
  }
  // One poller at most, however often the screen is entered.
  if (isShown() && guild.model.bossVo && guild.model.bossVo->open > 0)
    startBeastPoller(ctx(), *root(), kPollTag);
}

bool GuildBossView::polling() const { return root()->actionByTag(kPollTag) != nullptr; }

void GuildBossView::onExit() {
  BaseView::onExit();
  // The poller sits on the root and the countdown on the panel, so both nodes must be stopped.
  root()->stopActionByTag(kPollTag);
  child<engine::Node>(kPanel)->stopAllActions();
}

std::string GuildBossView::text(int i) const { return child<engine::Label>(kText[i - 1])->text(); }

void GuildBossView::setInfo() {
  auto panel = child<engine::Node>(kPanel);
  // The old countdown must go before a new one starts; two running together would take two seconds
  // off every second.
  panel->stopActionByTag(kCountdownTag);
  const auto& boss = GuildController::getInstance(ctx()).model.bossVo;
  if (!boss) return;
  child<engine::Label>(kText[1])->setTextColor(ColorUtils::engineColor(boss->color + 1));
  child<engine::Label>(kText[2])->setString(fillText(bossText(ctx(), 3), boss->coins));
  // An exp of 50 out of 200 gives 25; a maxExp of 0 gives an empty bar instead of a division by
  // zero.
  child<engine::LoadingBar>(kGrowth)->setPercent(static_cast<float>(guildPercent(boss->exp, boss->maxExp)));
  bossTime_ = boss->bossTime;
  blessTime_ = boss->blessTime;
  showCountdowns();
  auto countdown =
      engine::repeatForever(engine::sequenceOf(engine::delayTime(1), engine::callFunc([this] { tick(); })));
  countdown->setTag(kCountdownTag);
  panel->runAction(std::move(countdown));
}

// Both times stop at 0, so the ready texts stay until the next answer brings new times.
void GuildBossView::tick() {
  if (bossTime_ > 0) --bossTime_;
  if (blessTime_ > 0) --blessTime_;
  showCountdowns();
}

void GuildBossView::showCountdowns() {
  TextTables& texts = textsOf(ctx());
  // A blessTime_ of 2 shows as a time, then 1, then the ready text; a ready text missing from the
  // table leaves the label empty.
  auto show = [&texts](engine::Label& label, int seconds, const char* ready) {
    label.setString(seconds > 0 ? formatDownTime(seconds)
                                : std::string(texts.text("guild_lang", ready).value_or("")));
  };
  show(*child<engine::Label>(kText[4]), blessTime_, "bossContent2");
  show(*child<engine::Label>(kText[5]), bossTime_, "bossContent1");
}

void GuildBossView::btnHandler(int index) {
  GuildController& guild = GuildController::getInstance(ctx());
  switch (index) {
    case 1:
      // The badge is cleared only when the screen is closed by this button, not by a direct call
      // of onExit().
      NewSigns::getInstance(ctx()).removeNewSign(kBlessBadge);
      return onExit();
    case 2:
      return guild.request18032();
    case 3:
      return guild.request18031();
    case 4:
      return sharedWidgets(ctx()).helpView().initInfo(kHelpPage);
    default:
      return;
  }
}

}  // namespace client
