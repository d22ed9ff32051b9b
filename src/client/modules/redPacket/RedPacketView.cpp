/*
 * Plays the red-packet popup in three stages on one set of nodes. onEnter resets the nodes and
 * shows the giver with the open button, openRedPacket runs the animation that ends with the
 * grabbed amount, and initLine replaces that with the total and the list of takers. The buttons
 * send their requests through RedPacketController, which calls back into the later stages when the
 * answers arrive. Since the nodes are reused, each showing has to start with uiInit, which undoes
 * what the previous animation left behind.
 */
#include "client/modules/redPacket/RedPacketView.h"

#include <algorithm>
#include <string>

#include "client/modules/redPacket/RedPacketController.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/RichLabel.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/render/ArtLook.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetContext.h"

namespace client {
namespace {

constexpr int kLineColor = 7;
constexpr int kLineFontSize = 20;
constexpr const char* kGoldImage = "[image=commonUI/res/gold.png][/image]";
constexpr float kRowScaleX = 0.7f;
constexpr float kRowScaleY = 0.84f;
constexpr double kGrowSeconds = 0.3;
constexpr double kQuarterTurnSeconds = 0.2;
// Shared by the head's rise and the sliding of the taker rows, so a change here alters both.
constexpr double kMoveSeconds = 1;

// A picture path of a job's head; job 1 when the record has none.
std::string headOf(const char* prefix, int occupation) {
  // Occupation 3 with the prefix "icon/head/role/role" gives "icon/head/role/role3.png"; 0 or a
  // negative value gives role1.png.
  return std::string(prefix) + std::to_string(occupation > 0 ? occupation : 1) + ".png";
}

// Where the picture is missing, an icon tile with the first character of `name`.
void nameIcon(engine::Node& picture, const std::string& name) {
  engine::ArtLook look;
  look.role = engine::ArtRole::Icon;
  look.glyph = name;
  picture.setArtLook(std::move(look));
}

// Half-turns about the vertical axis as the horizontal scale shows them: 450 degrees in five
// quarter turns, ending edge-on.
engine::ActionPtr spinAboutTheVerticalAxis() {
  std::vector<engine::ActionPtr> steps;
  // From scale 1 the button narrows to its edge, shows mirrored at -1, and turns back, five steps
  // of 0.2 seconds or one second in all. Ending at 0 means that hiding it afterwards causes no
  // visible jump.
  for (float scaleX : {0.0f, -1.0f, 0.0f, 1.0f, 0.0f})
    steps.push_back(engine::scaleTo(kQuarterTurnSeconds, scaleX, 1));
  return engine::sequence(std::move(steps));
}

}  // namespace

RedPacketView::RedPacketView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  main_ = child<engine::Node>(kMain);
  headNode_ = child<engine::Node>(kHeadNode);
  // Saved before any animation moves the head. uiInit returns the head here and openRedPacket
  // measures the rise from here, so repeated openings don't push it higher each time.
  headStart_ = headNode_->position();
  head_ = child<engine::Sprite>(kHead);
  vip_ = child<engine::Sprite>(kVip);
  name_ = child<engine::Label>(kName);
  open_ = child<engine::Button>(kOpen);
  resultNode_ = child<engine::Node>(kResult);
  seeAllNode_ = child<engine::Node>(kSeeAllNode);
  takers_ = child<engine::ScrollView>(kTakers);
  engine::WidgetContext wc = widgetContext();
  totalLine_ = RichLabel::create(wc, RichLabelOptions{std::nullopt, kLineFontSize, {0, 0, 0}, {300, 0}});
  totalLine_->setName("totalLine");
  resultNode_->addChild(totalLine_);
  grabbedLine_ = RichLabel::create(wc, RichLabelOptions{std::nullopt, kLineFontSize, {0, 0, 0}, {200, 0}});
  grabbedLine_->setName("grabbedLine");
  seeAllNode_->addChild(grabbedLine_);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kClose),
                                 [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kSeeAll),
                                 [this](engine::Widget&, engine::TouchEventType) {
                                   RedPacketController::getInstance(this->ctx()).request64152();
                                 });
}

// The open button is bound here and not in the constructor because the packet type is known only
// now; it is captured by value for the later press. If no packet of that type is held, heldPacket
// gives nullptr and setHeadInfo closes the popup again.
void RedPacketView::onEnter(std::optional<int> type) {
  if (!type) return onExit();
  BaseView::onEnter();
  open_->setVisible(true);
  takers_->setVisible(false);
  int shown = *type;
  uiToolsOf(ctx()).initButtonEvent(*open_, [this, shown](engine::Widget&, engine::TouchEventType) {
    RedPacketController::getInstance(ctx()).request64151(shown);
  });
  uiInit();
  setHeadInfo(RedPacketController::getInstance(ctx()).heldPacket(shown));
}

// Actions are stopped before the values are reset, since a tween still running would overwrite
// them. Stopping also drops the callbacks waiting in an unfinished opening, which would otherwise
// reveal the former amount in the new popup. The open button needs its scale back because the spin
// leaves it at width 0. The taker list is hidden by onEnter, not here.
void RedPacketView::uiInit() {
  main_->stopAllActions();
  main_->setScale(0);
  resultNode_->setVisible(false);
  seeAllNode_->setVisible(false);
  headNode_->stopAllActions();
  headNode_->setPosition(headStart_);
  open_->stopAllActions();
  open_->setScale(1);
  // The popup grows from 0 to 1.5 times its layout size in 0.3 seconds.
  main_->runAction(engine::scaleTo(kGrowSeconds, kShownScale));
}

void RedPacketView::setHeadInfo(const RedPacketRecord* packet) {
  if (packet == nullptr) return onExit();
  head_->setTexture(headOf("icon/head/role/role", packet->occupation));
  nameIcon(*head_, packet->name);
  // Set both ways because the badge is reused: a giver at VIP level 0 must not keep the badge of
  // the giver before.
  vip_->setVisible(packet->vipLevel > 0);
  if (packet->vipLevel > 0) {
    vip_->setTexture("icon/svip/vip" + std::to_string(packet->vipLevel) + ".png");
    nameIcon(*vip_, "VIP");
  }
  name_->setString(packet->name);
}

// The picture tag stands between two separately coloured runs, so the result reads as caption,
// gold picture, amount.
std::string RedPacketView::goldLine(const std::string& caption, int amount) {
  return ColorUtils::formatRichText(kLineColor, caption, kLineFontSize) + kGoldImage +
         ColorUtils::formatRichText(kLineColor, std::to_string(amount), kLineFontSize);
}

// Two sequences on two nodes, one starting the other. The button spins for one second and hides;
// its last step then starts the head's one-second move to 100 above headStart_. The amount and the
// see-all button therefore appear about two seconds after the answer. The lambdas hold `up` and
// `amount` by value because they run long after this method has returned.
void RedPacketView::openRedPacket(int amount) {
  open_->setVisible(true);
  engine::Vec2 up{headStart_.x, headStart_.y + kHeadRise};
  auto raiseHead = engine::callFunc([this, up, amount] {
    headNode_->runAction(
        engine::sequenceOf(engine::moveTo(kMoveSeconds, up), engine::callFunc([this, amount] {
                             grabbedLine_->setLabelString(goldLine("抢到", amount));
                             seeAllNode_->setVisible(true);
                           })));
  });
  open_->runAction(engine::sequenceOf(spinAboutTheVerticalAxis(), engine::hide(), std::move(raiseHead)));
}

void RedPacketView::initLine(int total, const std::vector<RedPacketTakerRow>& takers) {
  // The grabbed line and the see-all button are both children of this node, so one call hides the
  // two of them.
  seeAllNode_->setVisible(false);
  resultNode_->setVisible(true);
  totalLine_->setLabelString(goldLine("10个红包,共", total));
  initScrollView(takers);
}

void RedPacketView::initScrollView(const std::vector<RedPacketTakerRow>& takers) {
  takers_->setVisible(true);
  // Rows from an earlier answer are detached first; otherwise a second see-all would stack new
  // rows over the old ones.
  for (const engine::NodePtr& row : rows_) row->removeFromParent();
  rows_.clear();
  // Ten takers need 560. Three need just 168, so the minimum of 210 applies, as it does for an
  // empty list.
  float height = std::max(kListMinHeight, kRowHeight * static_cast<float>(takers.size()));
  takers_->setInnerContainerSize({kListWidth, height});
  takers_->jumpToTop();
  for (std::size_t i = 0; i < takers.size(); ++i) {
    engine::NodePtr row = loadPart(kItemLayout);
    row->setScale(kRowScaleX, kRowScaleY);
    // Positions count down from the top: with ten takers the rows end at 560, 504 and so on to 56.
    // Each starts 300 lower and slides up to its place.
    float y = height - kRowHeight * static_cast<float>(i);
    row->setPosition(0, y - kRowStart);
    row->runAction(engine::moveTo(kMoveSeconds, {0, y}));
    updateItem(*row, takers[i]);
    takers_->addContentChild(row);
    // The move comes last because it empties `row`, which the calls above still need. rows_ keeps
    // the list order and lets the next call find what to remove.
    rows_.push_back(std::move(row));
  }
}

// Children are looked up relative to `row`, since each row is loaded separately from the item
// layout and the same names occur in all of them.
void RedPacketView::updateItem(engine::Node& row, const RedPacketTakerRow& taker) {
  auto head = child<engine::Sprite>(row, kRowHead);
  head->setTexture(headOf("icon/head/role/srole", taker.occupation));
  nameIcon(*head, taker.name);
  child<engine::Label>(row, kRowName)->setString(taker.name);
  child<engine::Label>(row, kRowCount)->setString(std::to_string(taker.count));
  auto best = child<engine::Node>(row, kRowBest);
  best->setVisible(taker.isBestLucky == 1);
  nameIcon(*best, "最佳");
}

}  // namespace client
