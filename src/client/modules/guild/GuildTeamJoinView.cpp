/*
 * Shows the own guild's squads as tappable cards and sends a join request for the card tapped.
 * Opening the view sends 18043; the controller stores the answer in its model and fires
 * GUILD_MINE_TEAM_LIST, on which the cards are redrawn from the model. A successful join makes the
 * controller ask for 18043 again, so its effect reaches the cards by the same path. Cards are
 * built as squads first appear and are reused afterwards.
 */
#include "client/modules/guild/GuildTeamJoinView.h"

#include <algorithm>

#include "client/language/TextTables.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/guild/GuildController.h"
#include "client/modules/guild/GuildEvents.h"
#include "client/modules/guild/GuildTeamFightView.h"
#include "client/modules/help/HelpView.h"
#include "client/utils/DownTime.h"
#include "client/utils/RichLabel.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"

namespace client {

GuildTeamJoinItem::GuildTeamJoinItem(ClientContext& ctx, int squad)
    : ScreenBase(ctx, kChildren), squad_(squad) {
  loadLayout(kLayout);
  auto image = child<engine::Sprite>(kImage);
  image->setTexture("guild/res/team_" + std::to_string(squad) + ".jpg");
  auto holder = child<engine::Node>(kBonus);
  RichLabelOptions options;
  options.dimensions = {holder->contentSize().width, 0};
  bonus_ = uiToolsOf(ctx).createRichLabel(options);
  bonus_->setPosition(holder->contentSize().width / 2, holder->contentSize().height);
  bonus_->setLabelString(std::string(textsOf(ctx).label("guild_lang", "guildTeamFightContent2", squad)));
  holder->addChild(bonus_);
  // Taps need a Widget; with a plain node as layout root the card still displays but takes no
  // touches.
  auto card = std::dynamic_pointer_cast<engine::Widget>(root());
  if (!card) return;
  card->setTouchEnabled(true);
  // Touches are passed on, so a drag that starts on a card can still scroll the list behind it.
  card->setSwallowTouches(false);
  card->addTouchEventListener([this](engine::Widget&, engine::TouchEventType type) {
    if (type == engine::TouchEventType::Ended) GuildController::getInstance(this->ctx()).request18044(squad_);
  });
}

// The size is shown as it comes, without clamping: three members give "3/7".
void GuildTeamJoinItem::setItemInfo(const std::vector<GuildTeamVo>& members, bool mine) {
  child<engine::Label>(kCount)->setString(std::to_string(members.size()) + "/" +
                                          std::to_string(kMostMembers));
  child<engine::Node>(kMine)->setVisible(mine);
}

std::string GuildTeamJoinItem::count() const { return child<engine::Label>(kCount)->text(); }
bool GuildTeamJoinItem::marked() const { return child<engine::Node>(kMine)->isVisible(); }

GuildTeamJoinView::GuildTeamJoinView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiGroup(root);
  list_ = child<engine::ScrollView>(kList);
  UITools& tools = uiToolsOf(ctx);
  // The button handlers capture the context rather than the view, so the context has to outlive
  // these buttons.
  tools.initButtonEvent(*child<engine::Button>(kButton[0]), [&ctx](engine::Widget&, engine::TouchEventType) {
    GuildController::getInstance(ctx).openGuildTeamFight();
  });
  tools.initButtonEvent(*child<engine::Button>(kButton[1]), [&ctx](engine::Widget&, engine::TouchEventType) {
    sharedWidgets(ctx).helpView().initInfo(GuildTeamFightView::kHelpPage);
  });
  tools.initButtonEvent(*child<engine::Button>(kButton[2]), [&ctx](engine::Widget&, engine::TouchEventType) {
    GuildController::getInstance(ctx).openGuildTeamListView();
  });
  // There is no check for being open: an answer requested by another screen redraws these cards
  // too.
  bindings_ += GuildController::getInstance(ctx).guildDispatcher.bind(GuildEventType::GUILD_MINE_TEAM_LIST,
                                                                      [this] { showSquads(); });
  root->setVisible(false);
}

GuildTeamJoinView::~GuildTeamJoinView() = default;

// The squads are requested on every opening. Cards from an earlier visit stay as they were until
// the answer arrives.
void GuildTeamJoinView::onEnter() {
  UITools::showAnimate(*root());
  BaseView::onEnter();
  GuildController::getInstance(ctx()).request18043();
}

std::string GuildTeamJoinView::downTime() const { return child<engine::Label>(kDownTime)->text(); }

void GuildTeamJoinView::showSquads() {
  const GuildController::Model& model = GuildController::getInstance(ctx()).model;
  // The list is unset until the first 18043 answer has been stored.
  if (!model.mine_team_list) return;
  // The time comes from the 18040 answer, which this view does not request itself; without one, 0
  // is formatted.
  child<engine::Label>(kDownTime)->setString(
      formatDownTime2(model.team_fight_vo ? model.team_fight_vo->fight_time : 0));
  const auto& squads = *model.mine_team_list;
  const int count = static_cast<int>(squads.size());
  // Three squads need 184 * 3 = 552, so the minimum of 800 applies; five would give 920.
  const float height = std::max(kMinHeight, kCardGap * static_cast<float>(count));
  list_->setInnerContainerSize({kWidth, height});
  for (int squad = 1; squad <= count; ++squad) {
    // Squad numbers rise by one from 1, so one new card per step is enough and squad n stays at
    // index n - 1.
    if (static_cast<int>(cards_.size()) < squad) {
      cards_.push_back(std::make_unique<GuildTeamJoinItem>(ctx(), squad));
      list_->addContentChild(cards_.back()->root());
    }
    GuildTeamJoinItem& card = *cards_[static_cast<std::size_t>(squad - 1)];
    auto found = squads.find(squad);
    // A named empty vector lets both branches below yield a reference, so no member list is
    // copied. A number without an entry shows an empty squad.
    static const std::vector<GuildTeamVo> kEmpty;
    card.setItemInfo(found == squads.end() ? kEmpty : found->second, model.mine_team_num == squad);
    // Positions count up from the bottom, so the first squad gets the highest one: at height 800
    // the cards sit at 616, 432 and 248.
    card.root()->setPosition(0, height - kCardGap * static_cast<float>(squad));
    card.root()->setVisible(true);
  }
  // Surplus cards are hidden, not destroyed, and come back when the count grows again.
  for (std::size_t i = static_cast<std::size_t>(count); i < cards_.size(); ++i)
    cards_[i]->root()->setVisible(false);
}

}  // namespace client
