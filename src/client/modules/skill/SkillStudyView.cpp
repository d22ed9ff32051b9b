/*
 * Runs the draw tab's three spinning reels and the window that holds the draw, merge and exchange
 * tabs. A draw goes from draw() to the controller, returns through upStartAction to startAction,
 * spins the reels with stepCells, flies in the item with showFly and finishes in endDraw, which
 * reports the gains. nodeActStatus spans that whole path and blocks a second draw. The reels must
 * be back at their starting layout before each spin, which removeShowPane sees to. The window
 * builds each tab when it is first selected and afterwards only shows or hides it.
 */
#include "client/modules/skill/SkillStudyView.h"

#include <algorithm>
#include <string>

#include "client/ContextPlatform.h"
#include "client/common/CustomTabbar.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/help/HelpView.h"
#include "client/modules/skill/InscriptionGains.h"
#include "client/modules/skill/SkillController.h"
#include "client/modules/skill/SkillStudyExchangeView.h"
#include "client/modules/skill/SkillStudyMergeView.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace client {
namespace {
constexpr float kReelX = 120, kReelPitch = 147, kReelY = 78, kCellTop = 100;
constexpr float kFlyStartY = 500;
// Starting x of each flying copy; all of them move on to kFlyTarget.
constexpr float kFlyXs[] = {147, 295, 443};
constexpr engine::Vec2 kFlyTarget{295, 360};
constexpr engine::Vec2 kCongratsAt{295, 280};
constexpr int kCongratsSize = 24;
constexpr int kHelpPage = 18;

std::string skillText(ClientContext& ctx, const char* key) {
  return std::string(textsOf(ctx).text("skill_lang", key).value_or(""));
}
}  // namespace

// --- The draw tab ---

SkillStudyBuyView::SkillStudyBuyView(ClientContext& ctx)
    : ScreenBase(ctx, kChildren), goodsIDList(SkillController::getInscription()) {
  setRoot(loadLayout(kLayout));
  // The draw's timers live on a node of their own, so unscheduleAll on it ends the spin timers and
  // touches no others.
  ticker_ = engine::Node::create();
  root()->addChild(ticker_);
  updateGoodsView();
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kChoose1),
                                 [this](engine::Widget&, engine::TouchEventType) { draw(1); });
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kChoose2),
                                 [this](engine::Widget&, engine::TouchEventType) { draw(2); });
  SkillController& skills = SkillController::getInstance(ctx);
  // A record already in the model is shown at once, before the controller is asked for inscription
  // data.
  if (skills.model.studyInfo) updateView(*skills.model.studyInfo);
  skills.getInscriptionData();
}

SkillStudyBuyView::~SkillStudyBuyView() = default;

// `position` counts from 1 along goodsIDList, hence the - 1. Without a goods row the cell gets no
// goods info.
void SkillStudyBuyView::fillCell(GoodsItem& cell, int position) {
  const int typeId = goodsIDList[static_cast<std::size_t>(position - 1)];
  std::optional<config::Goods> row = GoodsUtils::getInstance(ctx()).getGoodsInfoByTypeId(typeId);
  cell.setBaseGoodsInfo(row ? std::optional<BaseGoods>(BaseGoods{*row, 1}) : std::nullopt);
  if (!row) return;
  cell.name->setString(row->goods_name);
  cell.name->setVisible(true);
}

// Rebuilds every reel in its starting state: cells hold positions 1 to GoodsListLength from top to
// bottom, and the strip is back at kReelY. startAction counts its steps from this state.
void SkillStudyBuyView::updateGoodsView() {
  engine::Node& clipping = *child<engine::Node>(kClipping);
  for (int r = 0; r < ScrollNodeCount; ++r) {
    auto& strip = nodeList[static_cast<std::size_t>(r)];
    if (strip) strip->removeFromParent();
    strip = engine::Node::create();
    strip->setPosition(kReelX + kReelPitch * static_cast<float>(r), kReelY);
    clipping.addChild(strip);
    for (int j = 0; j < GoodsListLength; ++j) {
      auto& cell = itemList[static_cast<std::size_t>(r)][static_cast<std::size_t>(j)];
      cell = std::make_unique<GoodsItem>(ctx());
      cell->root->setPosition(0, kCellTop - ItemHeight * static_cast<float>(j + 1));
      strip->addChild(cell->root);
      fillCell(*cell, j + 1);
      cellPositions[static_cast<std::size_t>(r)][static_cast<std::size_t>(j)] = j + 1;
    }
    // The last ring position dealt out; stepCells continues from the one after it.
    itemIndexList[static_cast<std::size_t>(r)] = GoodsListLength;
    nodePosYList[static_cast<std::size_t>(r)] = kReelY;
  }
}

std::array<int, SkillStudyBuyView::GoodsListLength> SkillStudyBuyView::shownPositions(int reel) const {
  std::array<int, GoodsListLength> shown{};
  std::array<std::pair<float, int>, GoodsListLength> byHeight{};
  for (int j = 0; j < GoodsListLength; ++j) {
    const auto& cell = itemList[static_cast<std::size_t>(reel)][static_cast<std::size_t>(j)];
    // The height is negated so that the ascending sort puts the topmost cell first. Array order
    // alone would not do, because stepCells moves cells without reordering itemList.
    byHeight[static_cast<std::size_t>(j)] = {
        -cell->root->position().y,
        cellPositions[static_cast<std::size_t>(reel)][static_cast<std::size_t>(j)]};
  }
  std::sort(byHeight.begin(), byHeight.end());
  for (int j = 0; j < GoodsListLength; ++j)
    shown[static_cast<std::size_t>(j)] = byHeight[static_cast<std::size_t>(j)].second;
  return shown;
}

// A nonzero freeCount replaces the first price with a text; the second price is shown either way.
void SkillStudyBuyView::updateView(const InscriptionDrawRecord& info) {
  child<engine::Label>(kMoney1)->setString(info.freeCount != 0 ? skillText(ctx(), "content27")
                                                               : std::to_string(info.price1));
  child<engine::Label>(kMoney2)->setString(std::to_string(info.price2));
}

void SkillStudyBuyView::draw(int kind) {
  if (nodeActStatus) {
    messageOf(ctx()).showMsg(skillText(ctx(), "content26"));
    return;
  }
  // Clears the last fly-in and resets the reels before the request, so the answer finds them at
  // position 1.
  removeShowPane();
  SkillController::getInstance(ctx()).buyInscription(kind);
}

void SkillStudyBuyView::startAction(const DrawAnswer& data) {
  // Kept for the later stages: showFly and showGoodMSG read it after this call has returned.
  getData = data;
  if (nodeActStatus) return;
  nodeActStatus = true;
  if (data.itemList.empty()) return endDraw();  // nothing to spin to: the draw ends at once
  const DrawnItemRow& first = data.itemList.front();
  const int stops[] = {first.random1, first.random2, first.random3};
  for (int r = 0; r < ScrollNodeCount; ++r) {
    const int v = std::clamp(stops[r], 1, GoodsVoLenght);
    // The topmost cell starts at position 1, so stop 7 takes 6 steps. Stop 1 would take none and
    // gets a full turn of GoodsVoLenght steps instead, ending on position 1 again.
    const int steps = v > 1 ? v - 1 : GoodsVoLenght;
    // The distance is split evenly between a one-second speed-up and a one-second slow-down: 6
    // steps make two moves of 3 * ItemHeight.
    const float half = ItemHeight * static_cast<float>(steps) / 2;
    engine::Node& strip = *nodeList[static_cast<std::size_t>(r)];
    nodePosYList[static_cast<std::size_t>(r)] = strip.position().y;
    strip.runAction(
        engine::sequenceOf(engine::ease(engine::EaseKind::SineIn, engine::moveBy(1, {0, half})),
                           engine::ease(engine::EaseKind::SineOut, engine::moveBy(1, {0, half}))));
  }
  ticker_->schedule([this](double) { stepCells(); }, 0);
  ticker_->scheduleOnce(
      [this](double) {
        // The longest spin is GoodsVoLenght steps and one call moves a reel by at most one, so
        // this many calls always catch up. Calls beyond what is owed change nothing.
        for (int i = 0; i < GoodsVoLenght + 1; ++i) stepCells();  // the steps the last frames owe
        showFly();
      },
      kSpinSeconds);
}

// Makes a short column of cells look like an endless ring: once a strip has risen by one
// ItemHeight, its topmost cell is moved below the lowest and given the next ring position. Each
// call handles at most one step per reel.
void SkillStudyBuyView::stepCells() {
  for (int r = 0; r < ScrollNodeCount; ++r) {
    const std::size_t reel = static_cast<std::size_t>(r);
    engine::Node& strip = *nodeList[reel];
    // The 0.01 allows for float rounding; without it the final step, which ends exactly on the
    // boundary, could be missed.
    if (strip.position().y - nodePosYList[reel] < ItemHeight - 0.01f) continue;
    std::size_t top = 0, bottom = 0;
    for (std::size_t j = 1; j < GoodsListLength; ++j) {
      if (itemList[reel][j]->root->position().y > itemList[reel][top]->root->position().y) top = j;
      if (itemList[reel][j]->root->position().y < itemList[reel][bottom]->root->position().y) bottom = j;
    }
    // Cell positions are relative to the strip, so going one ItemHeight lower fills the gap that
    // the rising strip opens at the bottom.
    itemList[reel][top]->root->setPosition(0, itemList[reel][bottom]->root->position().y - ItemHeight);
    // Advances by exactly one step, not to the strip's present height, so any distance beyond it
    // counts towards the next call.
    nodePosYList[reel] += ItemHeight;
    // Wraps from 1: position 7 becomes 8, and the last one, GoodsVoLenght, gives 0 + 1 = 1.
    itemIndexList[reel] = itemIndexList[reel] % GoodsVoLenght + 1;
    cellPositions[reel][top] = itemIndexList[reel];
    fillCell(*itemList[reel][top], itemIndexList[reel]);
  }
}

void SkillStudyBuyView::showFly() {
  ticker_->unscheduleAll();
  // front() needs a nonempty list; startAction ends the draw early when the list is empty.
  const int typeId = getData->itemList.front().getGoodsID;
  std::optional<config::Goods> row = GoodsUtils::getInstance(ctx()).getGoodsInfoByTypeId(typeId);
  const int grade = SkillController::getDetailByBaseID(typeId).level;
  // Grade 2 gives one copy, grade 3 two, grade 4 and above three. Grade 1 or a missing goods row
  // gives none.
  const int copies = row ? std::clamp(grade - 1, 0, 3) : 0;
  if (copies == 0) return endDraw();  // no copy to end the fly-in: the draw ends here
  showPane = engine::Node::create();
  child<engine::Node>(kImagePane)->addChild(showPane, 2);
  for (int i = 0; i < copies; ++i) {
    auto copy = std::make_unique<GoodsItem>(ctx());
    copy->setBaseGoodsInfo(BaseGoods{*row, 1});
    copy->root->setPosition(kFlyXs[i], kFlyStartY);
    showPane->addChild(copy->root);
    // All copies run the same sequence, but only the first adds the label and ends the draw, so
    // endDraw runs once however many fly.
    const bool first = i == 0;
    // Copied into the callback by value, because `row` is gone by the time the flight ends.
    std::string name = row->goods_name;
    copy->root->runAction(engine::sequenceOf(
        engine::moveTo(kFlySeconds, kFlyTarget), engine::callFunc([this, first, name] {
          if (!first) return;
          auto label = engine::Label::create(widgetContextOf(ctx()).metrics,
                                             fillText(skillText(ctx(), "content16"), name), kCongratsSize);
          label->setName("congrats");
          label->setPosition(kCongratsAt);
          showPane->addChild(label);
        }),
        engine::delayTime(kWaitSeconds), engine::callFunc([this, first] {
          if (first) endDraw();
        })));
    // The list keeps the copies alive during their actions, until removeShowPane clears it.
    showPaneItemList.push_back(std::move(copy));
  }
}

// Every route through a draw ends here: an empty answer, no copies to fly, or the first copy's
// wait running out. The fly-in pane stays up until the next draw or the closing of the window.
void SkillStudyBuyView::endDraw() {
  ticker_->unscheduleAll();
  nodeActStatus = false;
  showGoodMSG();
}

void SkillStudyBuyView::showGoodMSG() {
  if (!getData) return;
  std::vector<int> gained;
  for (const DrawnItemRow& item : getData->itemList) gained.push_back(item.getGoodsID);
  // An extralID of 0 means there is no extra item to report.
  if (getData->extralID != 0) gained.push_back(getData->extralID);
  std::vector<MessageLine> lines = inscriptionGains(ctx(), gained);
  if (!lines.empty()) messageOf(ctx()).showMsgs(std::move(lines));
}

// Used before a new draw and on closing. Apart from dropping the fly-in it rebuilds the reels,
// which the step count in startAction relies on.
void SkillStudyBuyView::removeShowPane() {
  showPaneItemList.clear();
  if (showPane) showPane->removeFromParent();
  showPane.reset();
  updateGoodsView();
}

// --- The window ---

SkillStudyView::SkillStudyView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  const UITools& tools = uiToolsOf(ctx);
  for (const ChildRef* ref : {&kClose, &kClose2})
    tools.initButtonEvent(*child<engine::Button>(*ref),
                          [this](engine::Widget&, engine::TouchEventType) { close(); });
  tools.initButtonEvent(*child<engine::Button>(kHelp), [this](engine::Widget&, engine::TouchEventType) {
    sharedWidgets(this->ctx()).helpView().initInfo(kHelpPage);
  });
  TabbarOptions tabs;
  tabs.normalSkin = "commonUI/res/btn2.png";
  tabs.selectedSkin = "commonUI/res/btn3.png";
  tabs.titles = {skillText(ctx, "content6"), skillText(ctx, "content7"), skillText(ctx, "content8")};
  tabs.width = 180;
  tabs.height = 62;
  tabs.gap = 20;
  // The index goes straight to updateTab, which takes 1, 2 and 3 as BUY, MERGE and EXCHANGE, so
  // the titles above follow that order.
  tabs.onSelect = [this](int index) { updateTab(index); };
  tabbar_ = CustomTabbar::create(widgetContext(), tools, std::move(tabs));
  tabbar_->setName("tabs");
  tabbar_->setPosition(120, 820);
  child<engine::Node>(kView)->addChild(tabbar_);
  // defaultIndex_ is still 0 and matches no tab, so this call gets past the check for the same tab
  // and builds the draw tab.
  updateTab(BUY);
}

SkillStudyView::~SkillStudyView() = default;

void SkillStudyView::updateTab(int index) {
  if (index == defaultIndex_) return;
  engine::Node& pane = *child<engine::Node>(kPane);
  if (index == BUY && !buy_) {
    buy_ = std::make_unique<SkillStudyBuyView>(ctx());
    pane.addChild(buy_->root());
  }
  if (index == MERGE && !merge_) {
    merge_ = std::make_unique<SkillStudyMergeView>(ctx());
    pane.addChild(merge_->root());
  }
  if (index == EXCHANGE && !exchange_) {
    exchange_ = std::make_unique<SkillStudyExchangeView>(ctx());
    pane.addChild(exchange_->root());
  }
  // Hidden tabs are kept, not destroyed, so the merge tab's grade and slots survive a switch.
  if (buy_) buy_->root()->setVisible(index == BUY);
  if (merge_) merge_->root()->setVisible(index == MERGE);
  if (exchange_) exchange_->root()->setVisible(index == EXCHANGE);
  defaultIndex_ = index;
}

void SkillStudyView::close() {
  // Closing is refused while the draw tab reports that it is running, since the fly-in and the
  // reels are torn down just below.
  if (buy_ && buy_->isRun()) return;
  if (buy_) buy_->removeShowPane();
  onExit();
}

// Dropped when the draw tab is not built; its constructor reads studyInfo from the model itself.
void SkillStudyView::updateView(const InscriptionDrawRecord& info) {
  if (buy_) buy_->updateView(info);
}

void SkillStudyView::upStartAction(const DrawAnswer& data) {
  if (buy_) buy_->startAction(data);
}

// Passes the count to whichever of the two tabs exist. One built later takes its chips from the
// controller's model in its constructor.
void SkillStudyView::updateChipCount(int count) {
  if (merge_) merge_->updateChipCountView(count);
  if (exchange_) exchange_->updateView(count);
}

void SkillStudyView::updateViewByLearn() {
  if (exchange_) exchange_->updateViewByLearn();
}

}  // namespace client
