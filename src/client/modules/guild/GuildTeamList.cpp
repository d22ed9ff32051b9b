/*
 * Fills a popup with the members of a guild's squads, one column per squad. setInfo picks the
 * request, 18043 for the own guild or 18046 for another, and the matching controller event leads
 * to showSquads, which reads the squads from the model. Heads are pooled: each refill hides them
 * all, then reassigns and shows as many as it needs. Removing a member goes through a confirmation
 * to 18045, and on success the controller requests the own squads again.
 */
#include "client/modules/guild/GuildTeamList.h"

#include <algorithm>

#include "client/common/Alert.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/guild/GuildEvents.h"
#include "client/modules/guild/GuildTeamText.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/role/RoleUtils.h"
#include "client/utils/RichLabel.h"
#include "client/utils/RichTextMarkup.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"

namespace client {
namespace {

// Compares the id combined from player, server and platform numbers. With no role controller or no
// main role, the member counts as someone else.
bool isOwnRole(ClientContext& ctx, const GuildTeamVo& member) {
  const RoleController* role = RoleController::Instance(ctx);
  return role && role->model.mainRole &&
         role->model.mainRole->uid == uniqueId(member.id, member.server_id, member.plat_id);
}

}  // namespace

GuildTeamListHead::GuildTeamListHead(ClientContext& ctx, engine::ScrollView& list)
    : ScreenBase(ctx, kChildren) {
  loadLayout(kLayout);
  auto tile = child<engine::Widget>(kTile);
  // The tile lets touches through so that the list can still be dragged from a head.
  tile->setSwallowTouches(false);
  onQuickTap(ctx, *tile, list, kTap, [this] { open(); });
  auto remove = child<engine::Button>(kRemove);
  // The button keeps its touches, otherwise pressing it would also reach the tile and open the
  // player's record.
  remove->setSwallowTouches(true);
  uiToolsOf(ctx).initButtonEvent(*remove,
                                 [this](engine::Widget&, engine::TouchEventType) { this->remove(); });
}

// Called again whenever a pooled head is reused, so it must overwrite everything a former member
// left, including the remove permission.
void GuildTeamListHead::setInfo(const GuildTeamVo& member, bool mayRemove, int squad) {
  member_ = member;
  mayRemove_ = mayRemove;
  squad_ = squad;
  child<engine::Sprite>(kHead)->setTexture("icon/head/role/role" + std::to_string(member.job) + ".png");
  child<engine::Label>(kName)->setString(member.name);
  child<engine::Node>(kRemove)->setVisible(mayRemove);
}

bool GuildTeamListHead::removable() const { return child<engine::Node>(kRemove)->isVisible(); }

// A head not yet filled and the player's own head do nothing.
void GuildTeamListHead::open() const {
  if (!member_ || isOwnRole(ctx(), *member_)) return;
  RoleController::getInstance(ctx()).request13004(member_->id, member_->server_id, member_->plat_id);
}

void GuildTeamListHead::remove() const {
  // The permission is checked here as well as by hiding the button, since this method can be
  // called directly.
  if (!member_ || !mayRemove_) return;
  ClientContext& c = ctx();
  // Copies are taken because the alert is answered later, by which time this head may have been
  // refilled with another member. The confirm callback therefore captures no pointer to the head.
  const GuildTeamVo member = *member_;
  const int squad = squad_;
  AlertOptions ask;
  ask.type = 2;
  // The text is parsed as markup, so the names are escaped to keep characters in them from being
  // read as tags.
  ask.content = fillText(textsOf(c).label("guild_lang", "guildTeamFightContent7", 2),
                         escapeMarkup(member.name), escapeMarkup(squadName(c, squad)));
  ask.confirmTitle = "确 认";
  ask.confirm = [&c, squad, member] { GuildController::getInstance(c).request18045(squad, member); };
  alertOf(c).showAlert(std::move(ask));
}

GuildTeamList::GuildTeamList(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  list_ = child<engine::ScrollView>(kList);
  auto holder = child<engine::Node>(kHeader);
  header_ = uiToolsOf(ctx).createRichLabel(RichLabelOptions{});
  header_->setPosition(holder->contentSize().width / 2, holder->contentSize().height);
  holder->addChild(header_);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kClose),
                                 [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  auto area = child<engine::Widget>(kCloseArea);
  area->addTouchEventListener([this](engine::Widget&, engine::TouchEventType type) {
    if (type == engine::TouchEventType::Ended) onExit();
  });
  EventSystem& guild = GuildController::getInstance(ctx).guildDispatcher;
  bindings_ += guild.bind(GuildEventType::GUILD_MINE_TEAM_LIST, [this] {
    const GuildController::Model& model = GuildController::getInstance(this->ctx()).model;
    // Other screens request the own squads too; their answers are ignored while the popup is
    // closed.
    if (!open_ || !model.mine_team_list) return;
    const auto& vo = model.guildVo;
    // A missing guild record or a position of 0 counts as 3, which gives no right to remove; only
    // positions 1 and 2 have it.
    const int pos = vo && vo->guildPos > 0 ? vo->guildPos : 3;
    showSquads(*model.mine_team_list, vo ? vo->guildName : "", vo ? vo->guildLv : 0,
               vo ? vo->guildPeopleNum : 0, pos <= 2);
  });
  bindings_ +=
      guild.bind(GuildEventType::GUILD_OTHER_TEAM_LIST, [this](const GuildEventType::OtherGuild& other) {
        // The model keeps only the squads, so the name, level and head count come with the event.
        // Members of another guild can't be removed.
        const auto& squads = GuildController::getInstance(this->ctx()).model.other_team_list;
        if (squads) showSquads(*squads, other.guild_name, other.guild_lv, other.guild_num, false);
      });
  root->setVisible(false);
}

GuildTeamList::~GuildTeamList() = default;

void GuildTeamList::setInfo(int kind, std::optional<GuildTeamOtherRequest> key) {
  kind_ = kind;
  key_ = key;
  GuildController& guild = GuildController::getInstance(ctx());
  // Kind 2 without a key falls back to the own guild's squads.
  if (kind == kOtherGuild && key)
    guild.request18046(*key);
  else
    guild.request18043();
  open_ = true;
  BaseView::onEnter();
  UITools::showAnimate(*root());
}

void GuildTeamList::onExit() {
  BaseView::onExit();
  open_ = false;
}

std::string GuildTeamList::header() const { return header_->labelString(); }

// Grows the pool up to the asked place: on an empty pool, squad 2 and position 0 create three
// columns, the first two empty. Heads are held by pointer, so references to them survive this
// growth.
GuildTeamListHead& GuildTeamList::headAt(std::size_t squad, std::size_t position) {
  if (heads_.size() <= squad) heads_.resize(squad + 1);
  auto& column = heads_[squad];
  while (column.size() <= position) {
    column.push_back(std::make_unique<GuildTeamListHead>(ctx(), *list_));
    list_->addContentChild(column.back()->root());
  }
  return *column[position];
}

void GuildTeamList::showSquads(const GuildController::Model::Squads& squads, const std::string& name, int lv,
                               int num, bool mayRemove) {
  header_->setLabelString(fillText(textsOf(ctx()).text("guild_lang", "guildTeamFightContent3").value_or(""),
                                   escapeMarkup(name), lv, num));
  // The longest squad sets the height: four members need 520 and get the minimum of 548, seven
  // need 910.
  std::size_t most = 0;
  for (const auto& [squad, members] : squads) most = std::max(most, members.size());
  const float height = std::max(kMinHeight, kRowGap * static_cast<float>(most));
  list_->setInnerContainerSize({kWidth, height});
  // Everything is hidden first, since the last list may have had longer columns than this one.
  for (auto& column : heads_)
    for (auto& head : column) head->root()->setVisible(false);
  for (const auto& [squad, members] : squads) {
    if (squad < 1 || squad > kSquads) continue;  // a squad number outside the three has no column
    for (std::size_t j = 0; j < members.size(); ++j) {
      GuildTeamListHead& head = headAt(static_cast<std::size_t>(squad - 1), j);
      head.setInfo(members[j], mayRemove, squad);
      // Rows run downwards from the top: at height 910 the second head's upper edge is at 910 -
      // 130 - 12 = 768. The third column starts at 22 + 2 * 167 = 356.
      const float top = height - kRowGap * static_cast<float>(j) - 12 - head.root()->contentSize().height;
      head.root()->setPosition(kLeft + kColumnGap * static_cast<float>(squad - 1), top);
      head.root()->setVisible(true);
    }
  }
}

std::vector<const GuildTeamListHead*> GuildTeamList::shownHeads() const {
  std::vector<const GuildTeamListHead*> shown;
  for (const auto& column : heads_)
    for (const auto& head : column)
      if (head->root()->isVisible()) shown.push_back(head.get());
  return shown;
}

}  // namespace client
