/*
 * Runs the battle screen: the camp figures, the live feed and the ways to the log, ranking, chat
 * and help. The controller hands each feed answer to updateView, which sets the figures, lays out
 * the rows through playMoveAction and polls for more while the feed is empty. Rows that play a
 * fight ask the next feed themselves when they finish. Leaving the screen stops the poll and the
 * chat badge's updates.
 */
#include "client/modules/tianGong/TianGongFightView.h"

#include <algorithm>

#include "client/base/ModulesManager.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/bag/NewSigns.h"
#include "client/modules/chat/ChatController.h"
#include "client/modules/help/HelpView.h"
#include "client/modules/peakArena/CrossChatBadge.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/tianGong/TianGongFightRank.h"
#include "client/modules/tianGong/TianGongFightResultItem.h"
#include "client/modules/tianGong/TianGongFightResultView.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {

// Marks the poll action so that polling() can find it among the panel's actions.
constexpr int kPollTag = 38103;

}  // namespace

// Camp 1's share of the bar in percent: 30 against 10 gives 75. With nobody on either side it is
// 50, which also avoids dividing by 0.
double campShare(int army1Count, int army2Count) {
  const int total = army1Count + army2Count;
  if (total <= 0) return 50;
  return 100.0 * army1Count / total;
}

TianGongFightView::TianGongFightView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  addToUiGroup(loadLayout(kLayout));
  engine::Node& panel2 = *child<engine::Node>(kPanel2);
  scroll_ = child<engine::ScrollView>(panel2, kScroll);
  bar_ = child<engine::LoadingBar>(panel2, kBar);
  const UITools& tools = uiToolsOf(ctx);
  tools.initButtonEvent(*child<engine::Button>(panel2, kReport),
                        [this](engine::Widget&, auto) { openLog(); });
  tools.initButtonEvent(*child<engine::Button>(panel2, kRank), [this](engine::Widget&, auto) { openRank(); });
  tools.initButtonEvent(*child<engine::Button>(panel2, kChat), [this](engine::Widget&, auto) {
    ChatController::getInstance(this->ctx()).openCrossChat();
    removeNewIcon();
  });
  tools.initButtonEvent(*child<engine::Button>(kHelp),
                        [&ctx](engine::Widget&, auto) { sharedWidgets(ctx).helpView().initInfo(kHelpPage); });
}

TianGongFightView::~TianGongFightView() = default;

void TianGongFightView::onEnter() {
  root()->setVisible(true);
  // The main role may not be there yet; the picture then stays as it is.
  if (const auto& role = RoleController::getInstance(ctx()).model.mainRole)
    child<engine::ImageView>(kJob)->loadTexture("commonUI/res/role" + std::to_string(role->job) + ".png");
  bindCrossChatBadge(ctx(), chatEvent_, *child<engine::Node>(*child<engine::Node>(kPanel2), kChat),
                     kChatBadge);
}

void TianGongFightView::onExit() {
  // The poll runs on this panel and would go on asking the feed for a hidden screen.
  child<engine::Node>(kPanel)->stopAllActions();
  chatEvent_.clear();
  root()->setVisible(false);
}

bool TianGongFightView::polling() const {
  return child<engine::Node>(kPanel)->actionByTag(kPollTag) != nullptr;
}

void TianGongFightView::removeNewIcon() { NewSigns::getInstance(ctx()).removeNewSign(kChatBadge); }

void TianGongFightView::openLog() {
  if (!resultView_) resultView_ = std::make_unique<TianGongFightResultView>(ctx());
  // Stops this screen's poll before the log takes over. The log screen already exists when its
  // request goes out, so the 38105 handler finds it to fill.
  onExit();
  resultView_->onEnter();
  TianGongFightController::getInstance(ctx()).getOwnLog();
  modulesOf(ctx()).closeAllView();
  modulesOf(ctx()).addOpenList(resultView_.get());
}

// The popup is made before the ranking is asked, so the 38106 answer has a view to fill. An
// existing popup is entered again; a new one gets no onEnter call here.
void TianGongFightView::openRank() {
  if (!rankView_)
    rankView_ = std::make_unique<TianGongFightRank>(ctx());
  else
    rankView_->onEnter();
  TianGongFightController::getInstance(ctx()).getWinRank();
}

void TianGongFightView::updateView(const TianGongFightController::Model& model) {
  child<engine::Label>(kCount)->setString(std::to_string(model.reviveCount));
  // A camp outside 0 to 2 falls back to entry 0, since the number indexes the names.
  const int army = model.army >= 0 && model.army <= 2 ? model.army : 0;
  child<engine::Label>(kArmy)->setString(TianGongWords::kArmies[army]);
  child<engine::Label>(kWin)->setString(std::to_string(model.winCount));
  bar_->setPercent(static_cast<float>(campShare(model.army1Count, model.army2Count)));
  playMoveAction(model.resultList);
  const bool empty = model.resultList.empty();
  // With no rows there is no play whose end would ask again, so a timer does. A hidden screen
  // starts none, because an answer can still arrive after onExit.
  if (empty && UITools::isVisible(*root())) {
    engine::Node& panel = *child<engine::Node>(kPanel);
    // Each empty answer starts the timer afresh; without this stop, timers would pile up.
    panel.stopAllActions();
    auto poll = engine::repeatForever(
        engine::sequenceOf(engine::delayTime(kPollSeconds), engine::callFunc([&ctx = ctx()] {
                             TianGongFightController::getInstance(ctx).getFightResultInfos();
                           })));
    poll->setTag(kPollTag);
    panel.runAction(std::move(poll));
  }
  child<engine::Node>(kMark)->setVisible(empty);
}

// Lays out the feed with the newest fight at the bottom and, in a longer feed, slides the rows up
// one place. The rows are reused, so their old play and movement must be stopped before they get
// new fights.
void TianGongFightView::playMoveAction(const std::vector<TianGongPair>& list) {
  const std::size_t n = list.size();
  const float height = std::max(kLeastHeight, kRowHeight * static_cast<float>(n));
  scroll_->setInnerContainerSize({kWidth, height});
  scroll_->jumpToBottom();
  auto rowY = [height](std::size_t i) { return height - kRowHeight * static_cast<float>(i); };
  // Each kept row is hidden, stopped and put back on its grid place, so an unfinished slide cannot
  // shift the next one. Rows beyond the new list's length stay hidden.
  for (std::size_t i = 0; i < itemList_.size(); ++i) {
    itemList_[i]->onExit();
    itemList_[i]->node().stopAllActions();
    itemList_[i]->node().setPosition(2, rowY(i));
  }
  auto slide = [](TianGongFightResultItem& item) {
    item.node().runAction(engine::moveBy(kSlideSeconds, {0, kRowHeight}));
  };
  // A full feed following a full set of rows: the top row moves to the end to carry the newest
  // fight. The others now sit one place below their new index, so the row once at index 1 slides
  // from rowY(1) to rowY(0).
  if (n == kFullFeed && itemList_.size() == kFullFeed) {
    std::unique_ptr<TianGongFightResultItem> first = std::move(itemList_.front());
    itemList_.erase(itemList_.begin());
    // The recycled row starts at the bottom edge, which equals rowY(n) when the rows alone set the
    // height, and slides into the last place.
    first->node().setPosition(2, 0);
    itemList_.push_back(std::move(first));
    for (std::size_t i = 0; i < n; ++i) {
      // Needed because onExit above hid the node.
      itemList_[i]->node().setVisible(true);
      itemList_[i]->updateView(list[i]);
      slide(*itemList_[i]);
    }
    return;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (itemList_.size() <= i)
      itemList_.push_back(std::make_unique<TianGongFightResultItem>(ctx(), scroll_->innerContainer(),
                                                                    TianGongResultType::Fight));
    TianGongFightResultItem& item = *itemList_[i];
    // A short feed is placed where it stays. A longer one starts one row lower, and the slide
    // below brings row i from rowY(i + 1) to rowY(i).
    item.node().setPosition(2, n <= kStillFeed ? rowY(i) : rowY(i + 1));
    item.node().setVisible(true);
    item.updateView(list[i]);
    if (n > kStillFeed) slide(item);
  }
}

}  // namespace client
