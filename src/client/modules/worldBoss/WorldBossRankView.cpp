/*
 * Fills the ranking screen from the list the controller keeps. Each showing sends a request; its
 * answer updates the controller's model and then fires an event that leads to showRank. That
 * method writes the last blow, sizes the scroll area and places one row for each listed player up
 * to the limit. Rows are made when a place is first needed, stay in place order and are hidden
 * when a shorter list arrives.
 */
#include "client/modules/worldBoss/WorldBossRankView.h"

#include <algorithm>

#include "client/base/ModulesManager.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/help/HelpView.h"
#include "client/modules/worldBoss/WorldBossController.h"
#include "client/modules/worldBoss/WorldBossEventType.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {

constexpr int kHelpPage = 13;
constexpr float kListWidth = 580;
// The scroll content keeps at least this height, so that a short list still starts at the top.
constexpr float kLeastHeight = 624;
constexpr float kRowX = 2;

std::string worldBossText(ClientContext& ctx, const char* key) {
  return std::string(textsOf(ctx).text("worldBoss_lang", key).value_or(""));
}

}  // namespace

// The reward depends on the place alone, so it is set once here; setItemInfo changes just the name
// and the damage when the row is reused.
WorldBossRankItem::WorldBossRankItem(ClientContext& ctx, const Parts& parts, int place)
    : ctx_(ctx), node_(parts.node), place_(place), title_(parts.title), damage_(parts.damage) {
  const WorldBossReward reward = rewardOfPlace(place);
  const std::pair<int, int> goods[] = {{kPrestigeItem, reward.prestige}, {kGemStoneItem, reward.stones}};
  for (int i = 0; i < 2; ++i) {
    auto cell = std::make_unique<WorldBossRewardCell>(ctx);
    cell->setGoods(goods[i].first, goods[i].second);
    cell->node().setScale(0.9f);
    parts.cells[i]->addChild(cell->node().shared_from_this());
    cells_.push_back(std::move(cell));
  }
  if (auto widget = std::dynamic_pointer_cast<engine::Widget>(node_))
    uiToolsOf(ctx).initButtonEvent2(*widget);
}

void WorldBossRankItem::setItemInfo(const WorldBossAttVo& row) {
  title_->setString(
      fillText(textsOf(ctx_).text("worldBoss_lang", "content2").value_or("%s %s"), place_, row.name));
  // With attNum 5000 and att 12 the label reads "5000(12%)".
  damage_->setString(std::to_string(row.attNum) + "(" + std::to_string(row.att) + "%)");
}

std::string WorldBossRankItem::title() const { return title_->text(); }
std::string WorldBossRankItem::damage() const { return damage_->text(); }

WorldBossRankView::WorldBossRankView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiGroup(root);
  const std::pair<int, int> lastBlow[] = {{kPrestigeItem, kLastBlowReward.prestige},
                                          {kGemStoneItem, kLastBlowReward.stones}};
  const ChildRef* holders[] = {&kKillCell1, &kKillCell2};
  for (int i = 0; i < 2; ++i) {
    killCells_[i] = std::make_unique<WorldBossRewardCell>(ctx);
    killCells_[i]->setGoods(lastBlow[i].first, lastBlow[i].second);
    child<engine::Node>(*holders[i])->addChild(killCells_[i]->node().shared_from_this());
  }
  auto& tools = uiToolsOf(ctx);
  // Wraps an action without arguments in the callback form that initButtonEvent takes; the action
  // is moved into the callback because it must outlive this constructor.
  auto on = [&](const ChildRef& ref, std::function<void()> action) {
    tools.initButtonEvent(
        *child<engine::Widget>(ref),
        [action = std::move(action)](engine::Widget&, engine::TouchEventType) { action(); });
  };
  on(kBossTab, [this] { btnHandler(1); });
  on(kRankTab, [this] { btnHandler(2); });
  // Inside these callbacks ctx alone would name the constructor's parameter, so the method is
  // reached through this.
  on(kHelp, [this] { sharedWidgets(this->ctx()).helpView().initInfo(kHelpPage); });
  on(kClose, [this] { modulesOf(this->ctx()).closeScreen(this); });
  WorldBossController& controller = WorldBossController::getInstance(ctx);
  bindings_ += controller.eventDispatcher.bind(WorldBossEventType::WORLD_BOSS_ATT_LIST,
                                               [this](const std::string& killer) { showRank(killer); });
  // Comes after the binding, so that the listener is in place when the answer to the request made
  // here arrives.
  onEnter();
}

WorldBossRankView::~WorldBossRankView() = default;

void WorldBossRankView::onEnter() {
  root()->setVisible(true);
  UITools::showAnimate(*root());
  WorldBossController::getInstance(ctx()).request31001();
}

void WorldBossRankView::btnHandler(int button) {
  // Button 2 is the tab of this screen itself, so it has nothing to do.
  if (button != 1) return;
  WorldBossController& controller = WorldBossController::getInstance(ctx());
  // The way back to the boss needs a record that says the event is running; without one, or with
  // openTime other than 0, the ranking stays.
  if (!controller.model.bossVo || controller.model.bossVo->openTime != 0) return;
  controller.onEnter();
  onExit();
}

// Makes all missing rows up to the place, so that rows_[i] belongs to place i + 1. With 3 rows
// present, asking for place 5 makes rows 4 and 5. The place must be at least 1.
WorldBossRankItem& WorldBossRankView::rowAt(int place) {
  while (static_cast<int>(rows_.size()) < place) {
    WorldBossRankItem::Parts parts;
    parts.node = loadPart(kItemLayout);
    parts.title = child<engine::Label>(*parts.node, kRankName);
    parts.damage = child<engine::Label>(*parts.node, kDamage);
    parts.cells[0] = child<engine::Node>(*parts.node, kCell1);
    parts.cells[1] = child<engine::Node>(*parts.node, kCell2);
    child<engine::ScrollView>(kScroll)->addContentChild(parts.node);
    rows_.push_back(std::make_unique<WorldBossRankItem>(ctx(), parts, static_cast<int>(rows_.size()) + 1));
  }
  return *rows_[static_cast<std::size_t>(place - 1)];
}

void WorldBossRankView::showRank(const std::string& killer) {
  child<engine::Label>(kKillName)->setString(killer.empty() ? worldBossText(ctx(), "content3") : killer);
  // Entry 1 of the text stands for no last blow, entry 2 for a known dealer.
  child<engine::Label>(kKillState)
      ->setString(std::string(
          textsOf(ctx()).entry("worldBoss_lang", "content7", killer.empty() ? 1 : 2).value_or("")));
  const std::vector<WorldBossAttVo>& list = WorldBossController::getInstance(ctx()).model.att_list;
  const int n = std::min(static_cast<int>(list.size()), kShownPlaces);
  auto scroll = child<engine::ScrollView>(kScroll);
  // Five rows need 620, so the least height of 624 holds; six rows give 744.
  const float height = std::max(kLeastHeight, kRowHeight * static_cast<float>(n));
  // An empty list keeps the earlier content size, as no row is going to be placed.
  if (n > 0) scroll->setInnerContainerSize({kListWidth, height});
  for (int place = 1; place <= n; ++place) {
    WorldBossRankItem& row = rowAt(place);
    row.node().setAnchorPoint({0, 0});
    // Positions count from the bottom and the anchor is the lower left corner, so place 1 gets the
    // highest y. With six rows and height 744, place 1 lies at 620 and place 6 at 0.
    row.node().setPosition(kRowX, height - kRowHeight * static_cast<float>(place));
    row.node().setVisible(true);
    row.setItemInfo(list[static_cast<std::size_t>(place - 1)]);
  }
  // Rows left from a longer list are hidden, not destroyed: after 20 and then 8 entries, rows 9 to
  // 20 wait for reuse.
  for (std::size_t i = static_cast<std::size_t>(n); i < rows_.size(); ++i) rows_[i]->node().setVisible(false);
}

std::string WorldBossRankView::killName() const { return child<engine::Label>(kKillName)->text(); }
std::string WorldBossRankView::killState() const { return child<engine::Label>(kKillState)->text(); }

std::vector<const WorldBossRankItem*> WorldBossRankView::shownRows() const {
  std::vector<const WorldBossRankItem*> shown;
  for (const auto& row : rows_) {
    if (row->node().isVisible()) shown.push_back(row.get());
  }
  return shown;
}

float WorldBossRankView::contentHeight() const {
  return child<engine::ScrollView>(kScroll)->innerContainerSize().height;
}

}  // namespace client
