/*
 * Shows last season's bracket in a popup. Opening it sends 18041; the controller stores the stages
 * in its model and fires GUILD_FIGHT_LIST_PRE, which makes the popup lay out its bracket inside
 * the scroll list. Both buttons and the bracket's callback close it through onExit.
 */
#include "client/modules/guild/GuildTeamLastFightView.h"

#include "client/modules/guild/GuildController.h"
#include "client/modules/guild/GuildEvents.h"
#include "client/modules/guild/GuildTeamBracket.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {
constexpr float kWidth = 596, kMinHeight = 666;
}  // namespace

GuildTeamLastFightView::GuildTeamLastFightView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  list_ = child<engine::ScrollView>(kList);
  // The 2 stands for last season, as in the type of a report request.
  bracket_ = std::make_unique<GuildTeamBracket>(ctx, *list_, 2, [this] { onExit(); });
  for (const ChildRef* ref : {&kClose, &kBack})
    uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(*ref),
                                   [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  bindings_ += GuildController::getInstance(ctx).guildDispatcher.bind(GuildEventType::GUILD_FIGHT_LIST_PRE,
                                                                      [this] { showList(); });
  root->setVisible(false);
}

GuildTeamLastFightView::~GuildTeamLastFightView() = default;

void GuildTeamLastFightView::onEnter() {
  UITools::showAnimate(*root());
  // Entering again while shown repeats the animation and the request but does not run the base
  // entry twice.
  if (!isShown()) BaseView::onEnter();
  GuildController::getInstance(ctx()).request18041();
}

void GuildTeamLastFightView::showList() {
  const auto& stages = GuildController::getInstance(ctx()).model.fight_list_pre;
  // Unset until an 18041 answer has been stored.
  if (!stages) return;
  bracket_->layout(*stages, kWidth, kMinHeight);
}

}  // namespace client
