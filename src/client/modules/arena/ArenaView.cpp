/*
 * Shows the arena state: the role's own lines, the challenges left and the opponents' rows.
 * initArena takes a state record, has layRows size the scroll area and fills rows that itemAt
 * creates once and keeps for later lists. Button presses go out as calls to the controllers or the
 * help view, and the texts here change when initArena or setFightTimes is called with new values.
 */
#include "client/modules/arena/ArenaView.h"

#include "client/language/TextFormat.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/arena/ArenaController.h"
#include "client/modules/arena/ArenaRows.h"
#include "client/modules/arena/ArenaText.h"
#include "client/modules/help/HelpView.h"
#include "client/modules/role/RoleController.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/RichLabel.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {

constexpr int kSmallFont = 22;

// The anchor is the middle of the left edge, so `at` fixes where the text starts and its vertical
// centre, whatever height the label takes.
std::shared_ptr<RichLabel> line(ClientContext& ctx, engine::Node& parent, engine::Vec2 at, float width,
                                int fontSize) {
  RichLabelOptions options;
  options.fontSize = fontSize;
  options.dimensions = {width, 0};
  auto label = uiToolsOf(ctx).createRichLabel(options);
  label->setAnchorPoint({0, 0.5f});
  label->setPosition(at);
  parent.addChild(label);
  return label;
}

std::string head(int job) { return "icon/head/role/role" + std::to_string(job) + ".png"; }

}  // namespace

// Words are in colour 3 and amounts in colour 2, so a gold of 50 reads 钻石*50 in two colours.
std::string arenaRewardLine(int gold, int honor, int popu) {
  return arenaSegment(4, "排名奖励：") + arenaSegment(3, "钻石") +
         arenaSegment(2, "*" + std::to_string(gold)) + arenaSegment(3, " 荣誉") +
         arenaSegment(2, "*" + std::to_string(honor)) + arenaSegment(3, " 声望") +
         arenaSegment(2, "*" + std::to_string(popu));
}

std::string arenaRankLine(long long rank, long long power) {
  return arenaSegment(3, "排名：") + arenaSegment(12, std::to_string(rank)) + arenaSegment(3, "  战力：") +
         arenaSegment(12, std::to_string(power));
}

ArenaView::ArenaView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  addToUiGroup(loadLayout(kLayout));
  engine::Node& panel = *child<engine::Node>(kPanel);
  scroll_ = child<engine::ScrollView>(panel, kScroll);
  times_ = child<engine::Label>(panel, kTimes);
  engine::Node& top = *child<engine::Node>(panel, kTop);
  // The lines are created without text and keep their places; initArena only replaces their
  // strings.
  nameLine_ = line(ctx, top, {130, 110}, 500, 24);
  rankLine_ = line(ctx, top, {130, 70}, 500, kSmallFont);
  rewardLine_ = line(ctx, top, {130, 30}, 500, kSmallFont);
  ArenaController& controller = ArenaController::getInstance(ctx);
  const UITools& tools = uiToolsOf(ctx);
  tools.initButtonEvent(*child<engine::Button>(panel, kChange),
                        [&controller](engine::Widget&, auto) { controller.request21001(); });
  tools.initButtonEvent(*child<engine::Button>(panel, kBuy),
                        [&controller](engine::Widget&, auto) { controller.request21003(); });
  tools.initButtonEvent(*child<engine::Button>(kShop),
                        [&controller](engine::Widget&, auto) { controller.openShopView(); });
  tools.initButtonEvent(*child<engine::Button>(kRank),
                        [&controller](engine::Widget&, auto) { controller.openRankView(); });
  tools.initButtonEvent(*child<engine::Button>(kHelp),
                        [&ctx](engine::Widget&, auto) { sharedWidgets(ctx).helpView().initInfo(kHelpPage); });
}

ArenaView::~ArenaView() = default;

void ArenaView::onEnter() {
  root()->setVisible(true);
  const auto& role = RoleController::getInstance(ctx()).model.mainRole;
  // Without a main role both pictures fall back to job 1.
  const int job = role ? role->job : 1;
  child<engine::ImageView>(kJob)->loadTexture("commonUI/res/role" + std::to_string(job) + ".png");
  child<engine::ImageView>(*child<engine::Node>(kPanel), kHead)->loadTexture(head(job));
}

void ArenaView::initArena(const ArenaStateRecord& state) {
  // Without a main role the name and rank lines keep their old text, while the reward, the rows
  // and the count are still updated.
  if (const auto& role = RoleController::getInstance(ctx()).model.mainRole) {
    // After a rebirth the level within the turn is shown: turn 2 with turn_lv 15 reads 2转15级,
    // whatever role->level holds.
    const int level = role->turn > 0 ? role->turn_lv : role->level;
    nameLine_->setLabelString(levelSegment(role->turn, level) + arenaSegment(1, "  " + role->name));
    rankLine_->setLabelString(arenaRankLine(state.my_rank, role->fight_num));
  }
  rewardLine_->setLabelString(arenaRewardLine(state.award_gold, state.award_honor, state.award_popu));
  createItem(state.array);
  setFightTimes(state.fight_num);
}

// Separate from initArena so that the count can change without refilling the rows. The text is in
// colour 2 while challenges remain and in colour 6 at zero.
void ArenaView::setFightTimes(int count) {
  times_->setString(fillText("剩余挑战次数：%s", count));
  times_->setTextColor(ColorUtils::engineColor(count > 0 ? 2 : 6));
}

void ArenaView::createItem(const std::vector<ArenaOpponent>& list) {
  // Hides every kept row first; the loop shows again just those the new list fills, so a shorter
  // list leaves no earlier opponents on screen.
  for (const auto& item : items_) item->node->setVisible(false);
  // Must come before the rows are placed, since their positions count down from the height it
  // returns. It also scrolls back to the top.
  const float top = layRows(*scroll_, list.size(), kRowHeight);
  for (std::size_t i = 0; i < list.size(); ++i) {
    Item& item = itemAt(i);
    item.vo = list[i];
    // Each row sits 158 below the one before: with a top of 474 the third row is at 158.
    item.node->setPosition(2, top - kRowHeight * static_cast<float>(i));
    item.node->setVisible(true);
    child<engine::ImageView>(*item.node, kItemHead)->loadTexture(head(item.vo.job));
    item.nameLine->setLabelString(levelSegment(item.vo.turn, item.vo.turn_lv) +
                                  arenaSegment(1, "  " + item.vo.name));
    item.rankLine->setLabelString(arenaRankLine(item.vo.rank, item.vo.fight_num));
    item.rewardLine->setLabelString(
        arenaRewardLine(item.vo.award_gold, item.vo.award_honor, item.vo.award_popu));
  }
}

ArenaView::Item& ArenaView::itemAt(std::size_t index) {
  // Rows are added until the index exists. createItem asks in ascending order, so it adds at most
  // one per call.
  while (items_.size() <= index) {
    auto item = std::make_unique<Item>();
    item->node = loadPart(kItemLayout);
    scroll_->addContentChild(item->node);
    engine::Node& panel = *child<engine::Node>(*item->node, kItemPanel);
    item->nameLine = line(ctx(), panel, {130, 120}, 350, 24);
    item->rankLine = line(ctx(), panel, {130, 80}, 350, kSmallFont);
    item->rewardLine = line(ctx(), panel, {130, 35}, 460, kSmallFont);
    // Each Item has its own heap block, so this address survives when items_ grows. The handlers
    // read vo at the press and therefore act on the opponent the row shows then.
    Item* raw = item.get();
    ArenaController& controller = ArenaController::getInstance(ctx());
    uiToolsOf(ctx()).initButtonEvent(
        *child<engine::Button>(*item->node, kItemChallenge), [raw, &controller](engine::Widget&, auto) {
          controller.request21002(raw->vo.id, raw->vo.server_id, raw->vo.plat_id);
        });
    // The row's panel is a second touch target. An opponent is named by id, server and platform
    // together, as in the challenge above.
    uiToolsOf(ctx()).initButtonEvent2(
        *child<engine::Widget>(*item->node, kItemPanel), [this, raw](engine::Widget&, auto) {
          RoleController::getInstance(ctx()).request13004(raw->vo.id, raw->vo.server_id, raw->vo.plat_id);
        });
    items_.push_back(std::move(item));
  }
  return *items_[index];
}

}  // namespace client
