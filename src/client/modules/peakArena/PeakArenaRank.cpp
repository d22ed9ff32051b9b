/*
 * Fills one kind of row, the Item, from a PeakRankVo, both for the scrolling list and for the own
 * row. The constructor builds the frame and the own row once; updateView makes list rows as they
 * are needed, stores a copy of the data in each and hands it to drawItem. RankPopup does the
 * layout and the touches, while a subclass supplies two pieces of text through levelTail and
 * secondFigure. onExit drops the list rows but keeps the own row, so an updateView has to follow
 * each onEnter for the list to have content again.
 */
#include "client/modules/peakArena/PeakArenaRank.h"

#include "client/ContextPlatform.h"
#include "client/language/TextFormat.h"
#include "client/modules/arena/ArenaText.h"
#include "client/modules/peakArena/PeakArenaWords.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/RichLabel.h"
#include "client/utils/UITools.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"

namespace client {
namespace {

constexpr float kLineWidth = 400;

// Anchored at the left middle, so texts of different length start at the same x and stay centred
// on the given y.
std::shared_ptr<RichLabel> line(ClientContext& ctx, engine::Node& parent, engine::Vec2 at, int fontSize) {
  RichLabelOptions options;
  options.fontSize = fontSize;
  options.dimensions = {kLineWidth, 0};
  auto label = uiToolsOf(ctx).createRichLabel(options);
  label->setAnchorPoint({0, 0.5f});
  label->setPosition(at);
  parent.addChild(label);
  return label;
}

}  // namespace

// itemLayout_ keeps the bare pointer, so the path must outlive the popup; PeakArenaRank passes a
// constexpr literal. Nothing here may call drawItem: levelTail and secondFigure are pure virtual
// until the subclass is constructed, which is why the own row stays hidden and blank until
// updateView.
RankPopup::RankPopup(ClientContext& ctx, const ScreenChildren& children, const char* layout,
                     const char* itemLayout)
    : ScreenBase(ctx, children), itemLayout_(itemLayout) {
  engine::NodePtr root = loadLayout(layout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  engine::Node& panel = *child<engine::Node>(kPanel);
  scroll_ = child<engine::ScrollView>(panel, kScroll);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(panel, kClose),
                                 [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  ownRankItem_ = makeItem(*child<engine::Widget>(panel, kOwnPane));
  child<engine::Node>(panel, kOwnPane)->addChild(ownRankItem_->node);
  // A row hangs down from its position, so one row height above the pane's origin makes it fill
  // the pane, just as the last list row sits at 158 in a full list.
  ownRankItem_->node->setPosition(0, kRowHeight);
  ownRankItem_->node->setVisible(false);
  UITools::showAnimate(*root);
}

void RankPopup::onEnter() {
  root()->setVisible(true);
  UITools::showAnimate(*root());
}

// Nodes are detached before their Items are destroyed, because each node's touch handlers hold a
// raw pointer to its Item.
void RankPopup::onExit() {
  root()->setVisible(false);
  for (const auto& item : itemList_) item->node->removeFromParent();
  itemList_.clear();
}

// The Item is allocated on the heap and never moves, so the handlers can keep its address while
// itemList_ grows. They read roleVo at the moment of the tap, so a row that is filled again needs
// no new handlers.
std::unique_ptr<RankPopup::Item> RankPopup::makeItem(engine::Widget& area) {
  auto item = std::make_unique<Item>();
  item->node = loadPart(itemLayout_);
  item->area = &area;
  engine::Node& panel = *child<engine::Node>(*item->node, kItemPanel);
  engine::WidgetContext wc = widgetContext();
  item->box = engine::Sprite::create(wc.resources, "commonUI/res/comm_box1.png");
  item->box->setContentSize({590, 155});
  item->box->setAnchorPoint({0, 0});
  // Order -1 puts the box behind the panel's other children.
  panel.addChild(item->box, -1);
  item->picture = engine::Sprite::create(wc.resources, "commonUI/res/comm_rank4.png");
  item->picture->setPosition(60, 78);
  panel.addChild(item->picture);
  // Shares its position with the picture and is added after it, so the rank number lies on top.
  item->number = engine::Label::create(wc.metrics, "", 36);
  item->number->setPosition(60, 78);
  item->number->setTextColor(ColorUtils::engineColor(7));
  panel.addChild(item->number);
  item->nameLine = line(ctx(), panel, {230, 125}, 24);
  item->levelLine = line(ctx(), panel, {230, 85}, 24);
  item->rankLine = line(ctx(), panel, {230, 40}, 22);
  Item* raw = item.get();
  uiToolsOf(ctx()).initButtonEvent2(
      *child<engine::Widget>(*item->node, kItemPanel),
      ButtonActions{
          [this, raw](engine::Widget& touched, engine::TouchEventType) {
            const double now = clockSecondsOf(ctx()) * 1000;
            // An area that is no ScrollView makes the cast null and skips the isInScroll test;
            // list rows must pass it. The time was stamped by the second action below: a press at
            // 10.0 s released at 10.1 s is 100 ms and counts, one released at 10.2 s is dropped.
            auto* scroll = dynamic_cast<engine::ScrollView*>(raw->area);
            const bool inside = scroll == nullptr || UITools::isInScroll(*scroll, touched);
            if (!inside || now - raw->time > kTapMilliseconds) return;
            PeakArenaController::getInstance(ctx()).getRoleDetailVo(raw->roleVo.roleID, raw->roleVo.serverID,
                                                                    raw->roleVo.platID);
          },
          [this, raw](engine::Widget&, engine::TouchEventType) { raw->time = clockSecondsOf(ctx()) * 1000; },
          {},
          {}});
  return item;
}

// The content is at least 610 high: 3 rows need 474 and get 610, 5 rows get 790. Row 0 then sits
// at the top edge and each further row 158 lower, so 5 rows start at 790, 632, 474, 316 and 158.
void RankPopup::updateView(const std::vector<PeakRankVo>& rows, const PeakRankVo& own) {
  const float height = std::max(kLeastHeight, kRowHeight * static_cast<float>(rows.size()));
  scroll_->setInnerContainerSize({kWidth, height});
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (itemList_.size() <= i) {
      itemList_.push_back(makeItem(*scroll_));
      scroll_->addContentChild(itemList_.back()->node);
    }
    Item& item = *itemList_[i];
    item.node->setPosition(2, height - kRowHeight * static_cast<float>(i));
    item.node->setVisible(true);
    item.roleVo = rows[i];
    drawItem(item);
  }
  scroll_->jumpToTop();
  ownRankItem_->roleVo = own;
  ownRankItem_->node->setVisible(true);
  drawItem(*ownRankItem_);
}

// Reads only item.roleVo, so the caller must set that first.
void RankPopup::drawItem(Item& item) {
  const PeakRankVo& row = item.roleVo;
  PeakArenaController& controller = PeakArenaController::getInstance(ctx());
  std::string name = arenaSegment(1, controller.isOtherPlat(row.serverID, row.name));
  if (!row.guildName.empty()) name += arenaSegment(3, "［" + row.guildName + "］");
  item.nameLine->setLabelString(name);
  item.levelLine->setLabelString(levelSegment(row.turnType, row.level) + levelTail(row));
  item.rankLine->setLabelString(arenaSegment(3, "排名：", 22) +
                                arenaSegment(12, std::to_string(row.rank), 22) + arenaSegment(3, "  ", 22) +
                                secondFigure(row));
  child<engine::ImageView>(*item.node, kIcon)
      ->loadTexture("icon/head/role/role" + std::to_string(row.job) + ".png");
  // Rank 0 or below hides number, picture and box together. The box marks ranks 1 to 3, which also
  // have a picture of their own: rank 2 loads comm_rank2.png, rank 7 the shared comm_rank4.png.
  const bool ranked = row.rank > 0;
  item.number->setVisible(ranked);
  item.picture->setVisible(ranked);
  item.box->setVisible(ranked && row.rank <= 3);
  item.number->setString(std::to_string(row.rank));
  item.picture->setTexture(row.rank >= 1 && row.rank <= 3
                               ? "commonUI/res/comm_rank" + std::to_string(row.rank) + ".png"
                               : "commonUI/res/comm_rank4.png");
}

// Rank 0 replaces the floor title, so the floor of a player without a rank is not shown.
std::string PeakArenaRank::levelTail(const PeakRankVo& row) const {
  return arenaSegment(
      3, "  " + (row.rank == 0 ? std::string(PeakArenaWords::kNotTaking)
                               : fillText(PeakArenaWords::kFloorTitle, floorNumeral(row.floor))));
}

// Size 22 matches the segments that drawItem puts before this one on the rank line.
std::string PeakArenaRank::secondFigure(const PeakRankVo& row) const {
  return arenaSegment(3, PeakArenaWords::kScore, 22) + arenaSegment(12, std::to_string(row.score), 22);
}

}  // namespace client
