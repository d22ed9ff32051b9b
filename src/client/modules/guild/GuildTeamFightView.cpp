/*
 * Entering the screen sends request 18040, and the GUILD_TEAM_FIGHT_INFO event then drives the
 * redraw from the controller's model. A redraw writes the texts, drops the old rows and fills the
 * one scroll list with either the sign-up ranking or the bracket. Both kinds of row share that
 * list, so the rows of one must be gone before the other is laid out.
 */
#include "client/modules/guild/GuildTeamFightView.h"

#include <algorithm>

#include "client/language/TextFormat.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/guild/GuildController.h"
#include "client/modules/guild/GuildEvents.h"
#include "client/modules/guild/GuildTeamBracket.h"
#include "client/modules/guild/GuildTeamLastFightView.h"
#include "client/modules/guild/GuildTeamText.h"
#include "client/modules/help/HelpView.h"
#include "client/utils/DownTime.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {

constexpr float kListWidth = 594;
constexpr float kRankHeight = 636, kBracketHeight = 700;
constexpr const char* kNotStarted = "战斗尚未开始，不能查看其他队伍信息";

// The row to scroll to for the stage that opens next: the last row of its block in a full bracket.
int targetRow(int fightType) {
  // With 8, 4, 2 and 1 pairings under their titles, the four blocks end at rows 9, 14, 17 and 19.
  // Types other than 2 and 3 go to the last row.
  switch (fightType) {
    case 2:
      return 14;
    case 3:
      return 17;
    default:
      return 19;
  }
}

}  // namespace

GuildTeamFightItem::GuildTeamFightItem(ClientContext& ctx, engine::ScrollView& list, int place)
    : ScreenBase(ctx, kChildren), place_(place) {
  loadLayout(kLayout);
  auto panel = child<engine::Widget>(kPanel);
  // Touches pass on to the list, so a drag that begins on a row can still scroll it.
  panel->setSwallowTouches(false);
  onQuickTap(ctx, *panel, list, kGuildRowTap, [&ctx] { messageOf(ctx).showMsg(kNotStarted); });
}

// The place comes from the constructor, not from the entry, so entries must be handed to rows in
// ranking order.
void GuildTeamFightItem::setItemInfo(const GuildTeamRankVo& entry) {
  const std::string columns[5] = {std::to_string(place_), placingName(ctx(), entry.num), entry.guild_name,
                                  entry.manager_name, std::to_string(entry.fight_num)};
  for (int i = 0; i < 5; ++i) child<engine::Label>(kText[i])->setString(columns[i]);
}

std::string GuildTeamFightItem::column(int i) const { return child<engine::Label>(kText[i - 1])->text(); }

GuildTeamFightView::GuildTeamFightView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiGroup(root);
  list_ = child<engine::ScrollView>(kList);
  // The bracket keeps a reference to the list, so the list has to be looked up first.
  bracket_ = std::make_unique<GuildTeamBracket>(ctx, *list_, 1);
  for (int i = 0; i < 4; ++i) {
    const int number = i + 1;
    uiToolsOf(ctx).initButtonEvent(
        *child<engine::Button>(kButton[i]),
        [this, number](engine::Widget&, engine::TouchEventType) { btnHandler(number); });
  }
  bindings_ += GuildController::getInstance(ctx).guildDispatcher.bind(GuildEventType::GUILD_TEAM_FIGHT_INFO,
                                                                      [this] { showInfo(); });
  root->setVisible(false);
}

// Defined here because the header merely forward-declares the bracket and last-season view, and
// their unique_ptrs need the full types to delete them.
GuildTeamFightView::~GuildTeamFightView() = default;

void GuildTeamFightView::onEnter() {
  UITools::showAnimate(*root());
  // Entering again while shown replays the animation and asks for fresh data, but skips the base
  // entry.
  if (!isShown()) BaseView::onEnter();
  GuildController::getInstance(ctx()).request18040();
}

void GuildTeamFightView::onExit() {
  BaseView::onExit();
  removeRows();
}

std::string GuildTeamFightView::text(int i) const { return child<engine::Label>(kText[i - 1])->text(); }

void GuildTeamFightView::removeRows() {
  for (auto& row : rankRows_) row->root()->removeFromParent();
  rankRows_.clear();
  bracket_->clear();
}

// Indexes start at 1. The last-season view is made on first use and then kept. Button 4 does
// nothing until the war info has arrived; after that, mine_sign 1 opens the squads and other
// values show a message.
void GuildTeamFightView::btnHandler(int index) {
  GuildController& guild = GuildController::getInstance(ctx());
  switch (index) {
    case 1:
      return guild.onEnter();
    case 2:
      return sharedWidgets(ctx()).helpView().initInfo(kHelpPage);
    case 3:
      if (!lastFight_) lastFight_ = std::make_unique<GuildTeamLastFightView>(ctx());
      return lastFight_->onEnter();
    case 4: {
      const auto& info = guild.model.team_fight_vo;
      if (!info) return;
      if (info->mine_sign == 1) return guild.openGuildTeamJoin();
      return messageOf(ctx()).showMsg(guildWarText(ctx(), 1));
    }
    default:
      return;
  }
}

void GuildTeamFightView::showInfo() {
  const auto& info = GuildController::getInstance(ctx()).model.team_fight_vo;
  if (!info) return;
  showTexts(*info);
  removeRows();
  // A non-empty sign-up ranking takes precedence over the bracket.
  if (!info->fight_list_before.empty()) return showRanking(*info);
  showBracket(*info);
}

// A place of 0 shows text 7 instead of a number. A mine_sign of 0 or 1 picks text 1 or 2, and
// other values leave the line blank.
void GuildTeamFightView::showTexts(const GuildTeamFightInfo& info) {
  ClientContext& c = ctx();
  auto set = [this](int i, const std::string& value) {
    child<engine::Label>(kText[i - 1])->setString(value);
  };
  set(1, fillText(guildWarText(c, 3), stageName(c, info.fight_type), weekdayName(c, info.day),
                  startTimeText(info.start_time)));
  set(2, formatDownTime2(info.fight_time));
  set(3, std::to_string(info.mine_fight_num));
  set(4, info.mine_num == 0 ? guildWarText(c, 7) : std::to_string(info.mine_num));
  set(5, info.mine_sign == 0 || info.mine_sign == 1 ? guildWarText(c, info.mine_sign + 1) : std::string());
}

// Twelve entries need 840 points, so the first row sits at 770; five need 350, so the height stays
// at 636 and the first row sits at 566, still at the top.
void GuildTeamFightView::showRanking(const GuildTeamFightInfo& info) {
  child<engine::Node>(kTitles)->setVisible(true);
  child<engine::Node>(kFrame)->setContentSize({606, 652});
  list_->setContentSize({kListWidth, kRankHeight});
  const std::size_t count = info.fight_list_before.size();
  const float height = std::max(kRankHeight, kRowHeight * static_cast<float>(count));
  list_->setInnerContainerSize({kListWidth, height});
  for (std::size_t i = 0; i < count; ++i) {
    auto row = std::make_unique<GuildTeamFightItem>(ctx(), *list_, static_cast<int>(i + 1));
    row->setItemInfo(info.fight_list_before[i]);
    row->root()->setPosition(0, height - kRowHeight * static_cast<float>(i + 1));
    list_->addContentChild(row->root());
    rankRows_.push_back(std::move(row));
  }
  list_->jumpToTop();
}

// Hiding the title strip frees 64 points, which both the frame (652 to 716) and the list (636 to
// 700) take up.
void GuildTeamFightView::showBracket(const GuildTeamFightInfo& info) {
  child<engine::Node>(kTitles)->setVisible(false);
  child<engine::Node>(kFrame)->setContentSize({606, 716});
  list_->setContentSize({kListWidth, kBracketHeight});
  const int rows =
      bracket_->layout(GuildController::getInstance(ctx()).model.fight_list_now, kListWidth, kBracketHeight);
  list_->jumpToTop();
  // The check avoids dividing by zero for an empty bracket. For type 2, a full 19-row bracket
  // scrolls to 14/19, about 74 percent; with 9 rows the quotient would be about 156, hence the cap
  // at 100.
  if (rows > 0)
    list_->scrollToPercentVertical(
        std::min(100.0f, 100.0f * static_cast<float>(targetRow(info.fight_type)) / static_cast<float>(rows)),
        1);
}

}  // namespace client
