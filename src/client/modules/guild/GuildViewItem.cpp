/*
 * Keeps the beast's tile in step with the controller's bossVo: the constructor asks for the state
 * with request18030, and each GUILD_BOSS_INFO redraws the tile through setItemInfo. The poller is
 * an action on the root known only by kPollTag, which onExit uses to stop it and polling to look
 * for it.
 */
#include "client/modules/guild/GuildViewItem.h"

#include "client/language/TextTables.h"
#include "client/modules/bag/NewSigns.h"
#include "client/modules/guild/GuildAttView.h"
#include "client/modules/guild/GuildBeast.h"
#include "client/modules/guild/GuildBossView.h"
#include "client/modules/guild/GuildController.h"
#include "client/modules/guild/GuildEvents.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"

namespace client {

GuildViewItem::GuildViewItem(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  loadLayout(kLayout);
  // The hit points stay hidden until setItemInfo finds the beast out.
  child<engine::Node>(kPercent)->setVisible(false);
  child<engine::Node>(kBar)->setVisible(false);
  auto touch = child<engine::Widget>(kTouch);
  touch->setTouchEnabled(true);
  // Lets the touch reach the list as well, so that a drag over the tile can scroll it.
  touch->setSwallowTouches(false);
  touch->addTouchEventListener([this](engine::Widget&, engine::TouchEventType type) {
    if (type == engine::TouchEventType::Ended) openBoss();
  });
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kButton),
                                 [this](engine::Widget&, engine::TouchEventType) { pressButton(); });
  GuildController& guild = GuildController::getInstance(ctx);
  guild.request18030();
  bindings_ += guild.guildDispatcher.bind(GuildEventType::GUILD_BOSS_INFO, [this] { setItemInfo(); });
  // The tile enters itself, so polling starts at once if the model already holds a beast that is
  // out.
  onEnter();
}

// The two screens are only forward-declared in the header; their deletion needs the complete types
// included here.
GuildViewItem::~GuildViewItem() = default;

void GuildViewItem::onEnter() {
  BaseView::onEnter();
  const auto& boss = GuildController::getInstance(ctx()).model.bossVo;
  // Decided by the model at the moment of entering: with no state yet, or with open at 0, no
  // poller starts.
  if (boss && boss->open > 0) startBeastPoller(ctx(), *root(), kPollTag);
}

void GuildViewItem::onExit() {
  BaseView::onExit();
  root()->stopActionByTag(kPollTag);
}

bool GuildViewItem::polling() const { return root()->actionByTag(kPollTag) != nullptr; }
std::string GuildViewItem::caption() const { return child<engine::Button>(kButton)->titleText(); }
std::string GuildViewItem::percent() const { return child<engine::Label>(kPercent)->text(); }

void GuildViewItem::setItemInfo() {
  const auto& boss = GuildController::getInstance(ctx()).model.bossVo;
  if (!boss) return;
  // A blessTime of 0 or less counts as a ready blessing. The badge's key is shared with openBoss,
  // which removes it.
  if (boss->blessTime <= 0)
    NewSigns::getInstance(ctx()).addNewSign(*child<engine::Node>(kPicture), GuildBossView::kBlessBadge);
  // Caption entry 2 is for a player who has joined, entry 1 for one who has not.
  child<engine::Button>(kButton)->setTitleText(
      std::string(textsOf(ctx()).label("guild_lang", "bossFight", boss->join > 0 ? 2 : 1)));
  const bool out = boss->open > 0;
  for (const ChildRef* ref : {&kButton, &kPercent, &kBar}) child<engine::Node>(*ref)->setVisible(out);
  // Label and bar take the same whole number, so they cannot disagree.
  const int percent = guildPercent(boss->blood, boss->maxBlood);
  child<engine::Label>(kPercent)->setString(std::to_string(percent) + "%");
  child<engine::LoadingBar>(kBar)->setPercent(static_cast<float>(percent));
}

void GuildViewItem::pressButton() {
  GuildController& guild = GuildController::getInstance(ctx());
  const auto& boss = guild.model.bossVo;
  if (!boss) return;
  // The first press only asks to join. The ranking becomes reachable once the model holds a join
  // above 0.
  if (boss->join <= 0) return guild.request18033();
  if (!attView_) {
    attView_ = std::make_unique<GuildAttView>(ctx());
    return;
  }
  attView_->onEnter();
}

void GuildViewItem::openBoss() {
  // Opening the screen clears the badge whether or not a blessing follows; the next setItemInfo
  // puts it back while blessTime is still 0 or less.
  NewSigns::getInstance(ctx()).removeNewSign(GuildBossView::kBlessBadge);
  if (!bossView_) bossView_ = std::make_unique<GuildBossView>(ctx());
  bossView_->onEnter();
}

}  // namespace client
