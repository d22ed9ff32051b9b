/*
 * Replays a guild war match bout by bout. The GUILD_FIGHTING event starts it from the controller's
 * reports; a bout is handed to the report player, whose end callback moves on to the next bout
 * after a pause, or back to the war screen after the last one. Those waits are actions on two of
 * the screen's nodes, so leaving or restarting must cancel them as well as deal with the player.
 */
#include "client/modules/guild/GuildTeamFighting.h"

#include <algorithm>

#include "client/language/TextTables.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/guild/GuildController.h"
#include "client/modules/guild/GuildEvents.h"
#include "client/modules/guild/GuildTeamFightView.h"
#include "client/modules/help/HelpView.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "support/Console.h"

namespace client {
namespace {

constexpr int kNoteSize = 30;
constexpr float kContentWidth = 594, kContentHeight = 826;

std::string buffPath(int number) { return "guild/res/word_" + std::to_string(number) + ".png"; }

}  // namespace

GuildTeamFighting::GuildTeamFighting(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiGroup(root);
  auto list = child<engine::ScrollView>(kList);
  list->setInnerContainerSize({kContentWidth, kContentHeight});
  engine::Node& inner = list->innerContainer();
  // The avatars are made once, hidden, and reused for all bouts. Both sides get the same number,
  // which playBout relies on when it indexes side 2 by the size of side 1.
  for (int i = 0; i < kMaxFightersPerSide; ++i) {
    side1_.push_back(std::make_unique<FightAvatar>(ctx, 1, inner, 2));
    side2_.push_back(std::make_unique<FightAvatar>(ctx, 2, inner, 2));
    side1_.back()->setVisible(false);
    side2_.back()->setVisible(false);
  }
  utils_ = std::make_unique<FightReportUtils>(ctx);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kBack),
                                 [this](engine::Widget&, engine::TouchEventType) { backToWar(); });
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kHelp),
                                 [&ctx](engine::Widget&, engine::TouchEventType) {
                                   sharedWidgets(ctx).helpView().initInfo(GuildTeamFightView::kHelpPage);
                                 });
  bindings_ += GuildController::getInstance(ctx).guildDispatcher.bind(GuildEventType::GUILD_FIGHTING,
                                                                      [this] { start(); });
  root->setVisible(false);
}

// Playback works on raw avatar pointers and calls back into this object, so it is stopped before
// the members are destroyed.
GuildTeamFighting::~GuildTeamFighting() { utils_->forceStop(); }

void GuildTeamFighting::onEnter() {
  BaseView::onEnter();
  utils_->onShow = true;
}

// Playback and waits end before the base exit; a wait left running could start the next bout on a
// closed screen.
void GuildTeamFighting::onExit() {
  utils_->forceStop();
  cancelDelays();
  BaseView::onExit();
  utils_->onShow = false;
}

// Both buff images start at number 1 until playBout sets those of the bout.
void GuildTeamFighting::setInfo(const std::optional<GuildTeamFightVo>& pairing) {
  if (!pairing) {
    console::print("GuildTeamFighting: no pairing to show");
    return;
  }
  child<engine::Label>(kName1)->setString(pairing->guild_name1);
  child<engine::Label>(kName2)->setString(pairing->guild_name2);
  child<engine::Sprite>(kBuff1)->setTexture(buffPath(1));
  child<engine::Sprite>(kBuff2)->setTexture(buffPath(1));
}

// Side 1 is the first row and other values mean the second. The index counts from 0, and at()
// throws when it is out of range.
FightAvatar& GuildTeamFighting::avatar(int side, int index) const {
  return *(side == 1 ? side1_ : side2_).at(static_cast<std::size_t>(index));
}

std::string GuildTeamFighting::buffImage(int side) const {
  return child<engine::Sprite>(side == 1 ? kBuff1 : kBuff2)->texture();
}

std::string GuildTeamFighting::name(int side) const {
  return child<engine::Label>(side == 1 ? kName1 : kName2)->text();
}

// The panel carries the pause between bouts and the first buff image the delay after the last, so
// both nodes must be stopped.
void GuildTeamFighting::cancelDelays() {
  child<engine::Node>(kPanel)->stopAllActions();
  child<engine::Node>(kBuff1)->stopAllActions();
}

// Waits of an earlier replay are cancelled first, or they would advance the new one. Without
// reports nothing plays.
void GuildTeamFighting::start() {
  cancelDelays();
  const GuildController::Model& model = GuildController::getInstance(ctx()).model;
  reports_ = model.fight_report;
  buffs_ = model.fight_buff;
  if (reports_.empty()) return;
  bout_ = 1;
  playBout();
}

void GuildTeamFighting::playBout() {
  // bout_ counts from 1, so bout 2 reads index 1. There may be fewer buff pairs than reports; a
  // bout without one keeps the images already shown. A buff of 0 or less falls back to image 1.
  const std::size_t at = static_cast<std::size_t>(bout_ - 1);
  if (at < buffs_.size()) {
    child<engine::Sprite>(kBuff1)->setTexture(buffPath(buffs_[at].first > 0 ? buffs_[at].first : 1));
    child<engine::Sprite>(kBuff2)->setTexture(buffPath(buffs_[at].second > 0 ? buffs_[at].second : 1));
  }
  const FightReport& report = reports_[at];
  FightReportUtils::AvatarRow row1, row2;
  for (std::size_t i = 0; i < side1_.size(); ++i) {
    row1.push_back(side1_[i].get());
    row2.push_back(side2_[i].get());
  }
  utils_->analysisReport(
      report.attackers, report.defensers, report.rewards, report.reports, {row1, row2},
      [this] { boutEnded(); }, true, false);
  // Positions are set after the report is analysed and before it plays, so the bout starts with
  // both sides in their home columns. Row 0 is at kTopY and row 2 lies two gaps lower.
  for (std::size_t i = 0; i < side1_.size(); ++i) {
    const float y = kTopY - kRowGap * static_cast<float>(i);
    for (auto* side : {&side1_, &side2_}) {
      FightAvatar& avatar = *(*side)[i];
      const engine::Vec2 home{side == &side1_ ? kSide1X : kSide2X, y};
      avatar.setPosition(home);
      avatar.clearBuffers();
      avatar.setDefaultPos(home);
    }
  }
  utils_->playReport();
}

// With three reports, bout_ becomes 2 and then 3 and play goes on; at 4 it exceeds the count and
// the match ends. A missing text shows as an empty message.
void GuildTeamFighting::boutEnded() {
  ++bout_;
  TextTables& texts = textsOf(ctx());
  if (static_cast<std::size_t>(bout_) > reports_.size()) {
    messageOf(ctx()).showMsg(std::string(texts.text("guild_lang", "guildTeamFightContent8_1").value_or("")),
                             kNoteSize);
    child<engine::Node>(kBuff1)->runAction(
        engine::sequenceOf(engine::delayTime(kEndDelay), engine::callFunc([this] { backToWar(); })));
    return;
  }
  messageOf(ctx()).showMsg(std::string(texts.text("guild_lang", "guildTeamFightContent8").value_or("")),
                           kNoteSize);
  child<engine::Node>(kPanel)->runAction(
      engine::sequenceOf(engine::delayTime(kPause), engine::callFunc([this] { playBout(); })));
}

// Shared by the back button and the delay after the last bout. Playback and waits stop before the
// war screen opens, so a pending pause cannot start another bout behind it.
void GuildTeamFighting::backToWar() {
  utils_->forceStop();
  cancelDelays();
  GuildController::getInstance(ctx()).openGuildTeamFight();
}

}  // namespace client
