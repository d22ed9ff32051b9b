/*
 * Runs the guild screen from events. The constructor loads the layout and binds handlers, onEnter
 * sends request18004, and GUILD_LIST_SHOW or GUILD_VIEW then picks the guild list or the hall,
 * both drawn from the controller's model. A button number given to onEnter waits in index until
 * GUILD_VIEW and then takes the same path through btnHandler as a real press.
 */
#include "client/modules/guild/GuildView.h"

#include <algorithm>

#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/bag/NewSigns.h"
#include "client/modules/guild/GuildBuildView.h"
#include "client/modules/guild/GuildController.h"
#include "client/modules/guild/GuildEvents.h"
#include "client/modules/guild/GuildListView.h"
#include "client/modules/guild/GuildPeopleView.h"
#include "client/modules/guild/GuildShopView.h"
#include "client/modules/guild/GuildSkillView.h"
#include "client/modules/guild/GuildViewItem.h"
#include "client/modules/help/HelpView.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/modules/teamFight/TeamFightItem.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"

namespace client {
namespace {
constexpr float kBadgeScale = 0.8f;

std::string hallText(ClientContext& ctx, int i) {
  return std::string(textsOf(ctx).label("guild_lang", "guildMainContent", i));
}

}  // namespace

GuildView::GuildView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  addToUiGroup(loadLayout(kLayout));
  // The hall stays hidden until showView has a guild to draw.
  child<engine::Node>(kHall)->setVisible(false);
  for (int i = 0; i < 7; ++i) {
    // Button numbers start at 1 while the array starts at 0: kButton[0] presses number 1.
    const int number = i + 1;
    uiToolsOf(ctx).initButtonEvent(
        *child<engine::Button>(kButton[i]),
        [this, number](engine::Widget&, engine::TouchEventType) { btnHandler(number); });
  }
  // The handlers capture this, so their bindings are kept in a member of the view.
  EventSystem& guild = GuildController::getInstance(ctx).guildDispatcher;
  bindings_ += guild.bind(GuildEventType::GUILD_LIST_SHOW, [this] { showList(); });
  bindings_ += guild.bind(GuildEventType::GUILD_VIEW, [this] { showGuild(); });
  // A changed setting redraws only the notice, the label that showView reaches as text(7). Without
  // a guild in the model the notice is emptied.
  bindings_ += guild.bind(GuildEventType::GUILD_SETTING, [this] {
    const auto& vo = GuildController::getInstance(this->ctx()).model.guildVo;
    child<engine::Label>(kText[6])->setString(vo ? vo->guildNotice : "");
  });
  addTiles();
  root()->setVisible(false);
}

// Defined here because the header only forward-declares the classes behind the unique_ptr members,
// and deleting them needs the complete types.
GuildView::~GuildView() = default;

void GuildView::addTiles() {
  auto tiles = child<engine::ScrollView>(kTiles);
  // The inner area is at least 360 high and never lower than the list: a list 300 high scrolls
  // over 360, one 500 high keeps 500 and has nothing to scroll.
  const float height = std::max(tiles->contentSize().height, kTileGap * 2);
  tiles->setInnerContainerSize({tiles->contentSize().width, height});
  beastTile = std::make_unique<GuildViewItem>(ctx());
  beastTile->root()->setPosition(0, height - kTileGap);
  tiles->addContentChild(beastTile->root());
  teamFightTile = std::make_unique<TeamFightItem>(ctx(), 4);
  teamFightTile->root()->setPosition(0, height - kTileGap);
  tiles->addContentChild(teamFightTile->root());
}

void GuildView::onEnter(std::optional<int> pressed) {
  // Also overwrites a press still pending from an earlier opening; a plain onEnter passes nullopt
  // and so drops it.
  index = pressed;
  // Entering again while the screen is shown neither repeats the base class's entry nor sends the
  // request a second time.
  if (!isShown()) {
    BaseView::onEnter();
    GuildController::getInstance(ctx()).request18004();
  }
  const RoleVo* role = roleInPlay(ctx());
  // Without a role the picture falls back to job 1. Job 2 gives commonUI/res/role2.png.
  const int job = role ? role->job : 1;
  child<engine::Sprite>(kJob)->setTexture("commonUI/res/role" + std::to_string(job) + ".png");
}

void GuildView::onExit() { BaseView::onExit(); }

// The pane is built at the first event and reused by later ones, which only hand it the current
// list.
void GuildView::showList() {
  if (!guildListView) {
    guildListView = std::make_unique<GuildListView>(ctx());
    child<engine::Node>(kListHolder)->addChild(guildListView->root());
  }
  child<engine::Node>(kListHolder)->setVisible(true);
  child<engine::Node>(kHall)->setVisible(false);
  guildListView->setItemInfo(GuildController::getInstance(ctx()).model.guildList);
}

// Once the own guild arrives the list pane is emptied and destroyed; a later GUILD_LIST_SHOW
// builds a new one.
void GuildView::showGuild() {
  if (guildListView) {
    guildListView->deleteAll();
    guildListView.reset();
  }
  showView();
  if (index) {
    // The number is copied and index cleared before the press, so that a further GUILD_VIEW, even
    // one raised during btnHandler, does not press the button again.
    const int pressed = *index;
    index.reset();
    btnHandler(pressed);
  }
}

void GuildView::showView() {
  const auto& vo = GuildController::getInstance(ctx()).model.guildVo;
  // Without a guild the panes stay as they are, so the guild list is not hidden by mistake.
  if (!vo) return;
  child<engine::Node>(kListHolder)->setVisible(false);
  child<engine::Node>(kHall)->setVisible(true);
  ClientContext& c = ctx();
  // Takes the number in the layout's names, from 1 to 10, and maps it to the array index.
  auto text = [this](int i) { return child<engine::Label>(kText[i - 1]); };
  text(1)->setString(hallText(c, 1));
  text(2)->setString(fillText(hallText(c, 2), vo->guildLv, vo->guildName));
  text(3)->setString(fillText(hallText(c, 3), vo->guildMoney));
  text(4)->setString(fillText(hallText(c, 4),
                              std::to_string(vo->guildPeopleNum) + "/" + std::to_string(vo->guildPeopleMax)));
  text(5)->setString(
      fillText(hallText(c, 5), std::to_string(vo->guildExp) + "/" + std::to_string(vo->guildUpgradeNeedExp)));
  text(6)->setString(hallText(c, 6));
  text(7)->setString(vo->guildNotice);
  text(8)->setString(fillText(textsOf(c).text("guild_lang", "content19").value_or(""), vo->guildSkillLv));
  text(9)->setString(fillText(textsOf(c).text("guild_lang", "content20").value_or(""), vo->guildShopLv));
  text(10)->setString(fillText(textsOf(c).text("guild_lang", "content21").value_or(""), vo->guildId));
  // A guild whose next level needs no experience shows a full bar.
  const std::int64_t need = vo->guildUpgradeNeedExp;
  // The product is taken in 64 bits, since 30000000 * 100 would overflow 32. The division rounds
  // down: 450 of 1200 gives 37. Experience beyond the need, such as 1500 of 1200, gives 125 and is
  // clamped to 100 below.
  const std::int64_t percent = need > 0 ? std::int64_t{vo->guildExp} * 100 / need : 100;
  child<engine::LoadingBar>(kExpBar)->setPercent(
      static_cast<float>(std::clamp<std::int64_t>(percent, 0, 100)));
  // The badge is registered under kSignBadge, the key by which button 1 takes it off again.
  if (vo->guildDailySign > 0)
    NewSigns::getInstance(c).addNewSign(*child<engine::Node>(kButton[0]), kSignBadge, kBadgeScale);
}

// Serves both the real buttons and the press stored by onEnter; a number outside 1 to 7 does
// nothing. The screens for donation, skills, shop and members are created at the first press, then
// kept and entered anew each time.
void GuildView::btnHandler(int pressed) {
  GuildController& guild = GuildController::getInstance(ctx());
  switch (pressed) {
    case 1:
      // The badge goes at the press itself, without waiting for an answer to the request.
      NewSigns::getInstance(ctx()).removeNewSign(kSignBadge);
      guild.request18005();
      break;
    case 2:
      if (!guildBuildView) guildBuildView = std::make_unique<GuildBuildView>(ctx());
      guildBuildView->onEnter();
      break;
    case 5:
      if (!guildPeopleView) guildPeopleView = std::make_unique<GuildPeopleView>(ctx());
      guildPeopleView->onEnter();
      break;
    case 7:
      sharedWidgets(ctx()).helpView().initInfo(kHelpPage);
      break;
    case 3:
      if (!guildSkillView) guildSkillView = std::make_unique<GuildSkillView>(ctx());
      guildSkillView->onEnter();
      break;
    case 4:
      if (!guildShopView) guildShopView = std::make_unique<GuildShopView>(ctx());
      guildShopView->onEnter();
      break;
    case 6:
      guild.openGuildTeamFight();
      break;
    default:
      break;
  }
}

}  // namespace client
