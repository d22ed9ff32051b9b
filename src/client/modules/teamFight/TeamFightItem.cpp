/*
 * Turns a card index from 1 to 6 into a picture, a caption and an action. The constructor sets up
 * the touch area, whose press stores a time and whose release compares it with the clock; a short
 * enough tap goes to btnHandler, which switches on the index to the event's gate or directly to
 * its controller. The auto-join box is set up on all cards but visible on the world boss card
 * alone, and its changes go to WorldBossController.
 */
#include "client/modules/teamFight/TeamFightItem.h"

#include <algorithm>
#include <string>

#include "client/ContextPlatform.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/escortGoods/EscortGoodsController.h"
#include "client/modules/guild/GuildController.h"
#include "client/modules/peakArena/PeakArenaController.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/teamBattle/BattleController.h"
#include "client/modules/tianGong/TianGongFightController.h"
#include "client/modules/worldBoss/WorldBossController.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/render/ArtLook.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"

namespace client {

TeamFightItem::TeamFightItem(ClientContext& ctx, int index) : ScreenBase(ctx, kChildren), index_(index) {
  loadLayout(kLayout);
  for (const ChildRef* hidden : {&kText1, &kBar, &kButton, &kWord})
    child<engine::Node>(*hidden)->setVisible(false);
  auto picture = child<engine::ImageView>(kPicture);
  picture->loadTexture("teamFight/res/team_" + std::to_string(index) + ".jpg");
  // Where the event's picture is missing, its name stands on a plate.
  static constexpr const char* kEvents[] = {"运宝", "组队战", "世界BOSS", "帮派战", "巅峰竞技", "天宫战"};
  engine::ArtLook look;
  look.role = engine::ArtRole::Caption;
  // The names start at position 0 and the cards at 1. The clamp keeps the lookup inside the table:
  // index 0 would take the first name and index 9 the last.
  look.glyph = kEvents[std::clamp(index, 1, 6) - 1];
  picture->setArtLook(std::move(look));
  child<engine::Label>(kCaption)->setString(
      std::string(textsOf(ctx).label("worldBoss_lang", "content9", index)));
  auto area = child<engine::Widget>(kArea);
  area->setEnabled(true);
  area->setTouchEnabled(true);
  // Touches are passed on so that a drag beginning on a card can still move the column around it.
  area->setSwallowTouches(false);
  area->setPropagateTouchEvents(true);
  ButtonActions actions;
  actions.pressed = [this](engine::Widget&, engine::TouchEventType) {
    touchedAt_ = clockSecondsOf(this->ctx());
  };
  actions.released = [this](engine::Widget&, engine::TouchEventType) {
    // Pressed at 10.0 and released at 10.15 seconds counts as a tap; released at 10.3 it counts as
    // a drag and is ignored.
    if (clockSecondsOf(this->ctx()) - touchedAt_ <= kLongestTap) btnHandler();
  };
  uiToolsOf(ctx).initButtonEvent2(*area, std::move(actions));
  autoJoin_ = child<engine::CheckBox>(kAutoJoin);
  showItemView();
}

void TeamFightItem::showItemView() {
  const auto& boss = WorldBossController::getInstance(ctx()).model.bossVo;
  // Without boss data the box starts unticked.
  autoJoin_->setSelected(boss && boss->autoJoin == 1);
  const bool shown = index_ == kWorldBossCard;
  autoJoin_->setVisible(shown);
  child<engine::Node>(kAutoJoinText)->setVisible(shown);
  autoJoin_->addEventListener([this](engine::CheckBox&, bool ticked) { autoJoinChanged(ticked); });
}

void TeamFightItem::autoJoinChanged(bool ticked) {
  WorldBossController& boss = WorldBossController::getInstance(ctx());
  // Switching auto-join off has no condition; switching it on needs VIP level 3.
  if (!ticked) return boss.request31005(0);
  const auto& role = RoleController::getInstance(ctx()).model.mainRole;
  if (role && role->vip_level >= kAutoJoinVip) return boss.request31005(1);
  // The box already shows the player's tick, so it is taken back when the level is too low or the
  // role is not loaded, and no request is sent.
  autoJoin_->setSelected(false);
  messageOf(ctx()).showMsg(
      fillText(std::string(textsOf(ctx()).text("other_lang", "levelContent4").value_or("")), kAutoJoinVip));
}

void TeamFightItem::btnHandler() {
  // The numbers follow the card order and must stay in step with the picture files and the event
  // names above; another index does nothing.
  switch (index_) {
    case 1:
      return openEscort();
    case 2:
      return openTeamBattle();
    case 3:
      return openWorldBoss();
    case 4:
      return openGuildWar();
    case 5:
      return PeakArenaController::getInstance(ctx()).onEnter();
    case 6:
      return TianGongFightController::getInstance(ctx()).onEnter();
    default:
      return;
  }
}

void TeamFightItem::openEscort() {
  const auto& role = RoleController::getInstance(ctx()).model.mainRole;
  // A role that is not loaded is refused in the same way as one below level 60.
  if (!role || role->level < kEscortLevel) return messageOf(ctx()).showMsg("60级才可开启此功能");
  EscortGoodsController::getInstance(ctx()).onEnter();
}

void TeamFightItem::openTeamBattle() {
  const auto& role = RoleController::getInstance(ctx()).model.mainRole;
  // A power of 999 gets the message and 1000 passes; a missing role counts as too weak.
  if (!role || role->fight_num < kBattlePower)
    return messageOf(ctx()).showMsg(
        fillText(std::string(textsOf(ctx()).text("other_lang", "levelContent3").value_or("")), kBattlePower));
  BattleController::getInstance(ctx()).openPandemoniumView();
}

void TeamFightItem::openWorldBoss() {
  WorldBossController& boss = WorldBossController::getInstance(ctx());
  // Until the boss data has arrived a tap has no effect and shows no message.
  if (boss.model.bossVo) boss.enterFromTeamFightCard();
}

void TeamFightItem::openGuildWar() { GuildController::getInstance(ctx()).openGuildTeamFight(); }

}  // namespace client
