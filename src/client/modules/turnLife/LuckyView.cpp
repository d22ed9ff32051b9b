/*
 * Runs the attempt cycle of the luck page. `press` sends an attempt and schedules repeats, and
 * `do_anim` bars the next one until the bar step or the gain's effects have ended. The outcome
 * reaches `result_` through `setDestinyResult`, then `setDestiny` redraws the texts and calls
 * `animateBar`, so the result has to be stored before the record for the right step to play. Each
 * path of `animateBar` leads to `endStep`, which lowers `do_anim` at once or, after a success,
 * leaves that to the last effect.
 */
#include "client/modules/turnLife/LuckyView.h"

#include <algorithm>
#include <string>

#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/bag/BagUtils.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/turnLife/TurnLifeController.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"
#include "client/utils/RichLabel.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/render/ArtLook.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace client {
namespace {
constexpr int kWhite = 1, kGreen = 2, kRed = 6, kYellow = 12;
constexpr float kLineWidth = 220, kLinePitch = 32;
constexpr float kPreX = -250, kNextX = 40, kLinesTop = -40;
constexpr int kLineSize = 20;
// The marker's x at an empty bar, the bar's fixed y scale, and the x scale that stands for an
// empty fill.
constexpr float kMarkerStart = 20, kBarHeightScale = 1.2f, kEmptyBar = 0.01f;
constexpr double kGlowSeconds = 2.5;
constexpr engine::Vec2 kCellAt{-200, -360};

std::string lucky(ClientContext& ctx, int index) {
  return std::string(textsOf(ctx).entry("turnLife_lang", "lucky", index).value_or(""));
}
}  // namespace

LuckyView::LuckyView(ClientContext& ctx) : TurnLifePage(ctx, kChildren) {
  setRoot(loadLayout(kLayout));
  engine::Node& node1 = *child<engine::Node>(kNode1);
  // Builds nine rows in two columns, present properties left and next ones right. Row k sits at y
  // = -40 - 32 * k, so row 0 is at -40 and row 8 at -296.
  for (std::size_t k = 0; k < preLines_.size(); ++k) {
    for (auto* lines : {&preLines_, &nextLines_}) {
      auto line = RichLabel::create(
          widgetContext(), RichLabelOptions{std::nullopt, kLineSize, {255, 255, 255}, {kLineWidth, 0}});
      line->setAnchorPoint({0, 0.5f});
      line->setPosition(lines == &preLines_ ? kPreX : kNextX, kLinesTop - kLinePitch * static_cast<float>(k));
      node1.addChild(line);
      (*lines)[k] = line;
    }
  }
  chance_ = RichLabel::create(widgetContext(),
                              RichLabelOptions{std::nullopt, kLineSize, {255, 255, 255}, {560, 0}});
  chance_->setName("chanceLine");
  chance_->setAnchorPoint({0, 0.5f});
  chance_->setPosition(20, 250);
  root()->addChild(chance_);
  cell_ = std::make_unique<GoodsItem>(ctx);
  cell_->root->setPosition(kCellAt);
  node1.addChild(cell_->root);
  // Effects get a holder of their own, so `clearEffects` can drop them all without touching the
  // marker or the value label, which are also under the bar's background.
  effects_ = engine::Node::create();
  child<engine::Node>(kBarBg)->addChild(effects_, 5);
  // The luck bar's fill is a plain image scaled to the luck; where its art is missing it is drawn as a fill,
  // not as another track.
  engine::ArtLook fill;
  fill.role = engine::ArtRole::BarFill;
  child<engine::Node>(kBar)->setArtLook(fill);
  ButtonActions actions;
  actions.pressed = [this](engine::Widget&, engine::TouchEventType) { press(); };
  actions.released = [this](engine::Widget&, engine::TouchEventType) { release(); };
  // A touch that is cancelled has to stop the repeats just as a release does, or attempts would go
  // on with no finger on the button.
  actions.cancelled = [this](engine::Widget&, engine::TouchEventType) { release(); };
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kUp), std::move(actions));
  TurnLifeController::getInstance(ctx).request55301();
}

// Defined here, where `GoodsItem` is a complete type: the header only declares it, and
// `unique_ptr` needs the full type to delete it.
LuckyView::~LuckyView() = default;

void LuckyView::setDestiny(const DestinyRecord& record) {
  child<engine::Label>(kLevel)->setString(fillText(lucky(ctx(), 0), record.lucky_level));
  // The record's own `result` decides the full-level texts here, while `press` and `animateBar`
  // look at `result_`.
  const bool full = record.result == COMP;
  child<engine::Label>(kNextLevel)
      ->setString(full ? "天命已满" : fillText(lucky(ctx(), 0), record.lucky_level + 1));
  for (std::size_t k = 0; k < preLines_.size(); ++k) {
    const std::string label = lucky(ctx(), static_cast<int>(k) + 1);
    preLines_[k]->setLabelString(
        ColorUtils::formatRichText(kWhite, label + "+" + std::to_string(record.pre_attr[k])));
    nextLines_[k]->setLabelString(
        full ? ColorUtils::formatRichText(kWhite, label + "+0")
             : ColorUtils::formatRichText(kWhite, label) +
                   ColorUtils::formatRichText(kGreen, "+" + std::to_string(record.next_attr[k])));
  }
  // Picks the text of the chance class: types 1 to 3 give entries 18 to 20 (type 2 gives 17 + 2 =
  // 19), and any other type falls back to entry 21.
  const int word = record.lucky_type >= 1 && record.lucky_type <= 3 ? 17 + record.lucky_type : 21;
  chance_->setLabelString(full ? ColorUtils::formatRichText(kRed, "天命已满")
                               : ColorUtils::formatRichText(kYellow, lucky(ctx(), 16)) +
                                     ColorUtils::formatRichText(kGreen, lucky(ctx(), word)) +
                                     ColorUtils::formatRichText(kYellow, lucky(ctx(), 17)));
  child<engine::Label>(kLuckyValue)->setString(fillText(lucky(ctx(), 10), record.lucky_value, record.n2));
  std::optional<config::Goods> goods = GoodsUtils::getInstance(ctx()).getGoodsInfoByTypeId(ItemID);
  cell_->setBaseGoodsInfo(goods ? std::optional<BaseGoods>(BaseGoods{*goods, 1}) : std::nullopt);
  const int held = BagUtils::getBagGoodsNumByTypeId(ctx(), ItemID);
  auto items = child<engine::Label>(kItemLab);
  items->setString(std::to_string(record.item_num) + "/" + std::to_string(held));
  items->setTextColor(ColorUtils::engineColor(held >= record.item_num ? kGreen : kRed));
  // `do_up` is false until the first press, so merely opening the page with too few items turns
  // the count red but shows no message.
  if (held < record.item_num && do_up) messageOf(ctx()).showMsg("天命丹不足");
  animateBar(record);
}

void LuckyView::press() {
  if (result_ == COMP) {
    messageOf(ctx()).showMsg("已经满级，不可进阶");
    return;
  }
  // While a step is still playing the press is dropped whole: nothing is sent and no repeat is
  // scheduled.
  if (do_anim) return;
  do_up = true;
  send();
  auto button = child<engine::Button>(kUp);
  // Drops a repeat left from an earlier press; otherwise two timers would run and `release` could
  // stop only the newer one.
  if (repeat_) button->unschedule(*repeat_);
  repeat_ = button->schedule(
      [this](double) {
        // A tick during a running step is skipped, not queued, so the next attempt goes out on the
        // first tick after `do_anim` falls.
        if (!do_anim) send();
      },
      AnimationTime);
}

// Stops further attempts only. One already sent still gets its bar step, and a second call finds
// `repeat_` empty and does nothing.
void LuckyView::release() {
  if (repeat_) child<engine::Button>(kUp)->unschedule(*repeat_);
  repeat_.reset();
}

void LuckyView::send() {
  // Raised before the request goes out, so that no tick or press can send another attempt while
  // the answer is awaited.
  do_anim = true;
  TurnLifeController::getInstance(ctx()).request55302();
}

void LuckyView::clearEffects() { effects_->removeAllChildren(); }

void LuckyView::animateBar(const DestinyRecord& record) {
  clearEffects();
  auto bar = child<engine::Node>(kBar);
  // Also drops a pending `endStep` of the previous bar step, since that callback is part of the
  // sequence running on the bar.
  bar->stopAllActions();
  // A limit of zero or less gives an empty bar instead of a division by zero, and the clamp keeps
  // luck above the limit inside the bar. With luck 30 of 120 the fill is 0.25, the marker goes to
  // 20 + 0.25 * 432 = 128 and the bar's x scale to 0.25 * 1.86 = 0.465.
  const float fill =
      record.n2 > 0 ? std::clamp(static_cast<float>(record.lucky_value) / record.n2, 0.0f, 1.0f) : 0.0f;
  const float x = kMarkerStart + fill * MaxBarSize;
  if (!marker_) {
    marker_ = uiToolsOf(ctx()).createAnimate("luckyDot", "1_000", 0, 3, {}, 0.1, true);
    marker_->setName("luckyMarker");
    marker_->setPosition(x, 0);
    child<engine::Node>(kBarBg)->addChild(marker_, 6);
  } else {
    marker_->stopAllActions();
    marker_->runAction(engine::moveTo(AnimationTime, {x, 0}));
  }
  // Only a failed attempt after a press grows the bar over `AnimationTime`; `endStep` closes the
  // sequence, so `do_anim` stays up until the bar has arrived. Other records, the first one
  // included, set the bar at once.
  if (do_up && result_ == FAIL) {
    auto doing = uiToolsOf(ctx()).createAnimate("luckyDoing", "2_000", 0, 3, {}, 0.025, true);
    effects_->addChild(doing);
    bar->runAction(engine::sequenceOf(engine::scaleTo(AnimationTime, fill * MaxBarScale, kBarHeightScale),
                                      engine::callFunc([this, x] { endStep(x); })));
    return;
  }
  bar->setScale(std::max(fill * MaxBarScale, kEmptyBar), kBarHeightScale);
  endStep(x);
}

void LuckyView::endStep(float x) {
  clearEffects();
  // An empty result, as on the page's first record, also takes this branch and frees the button.
  if (result_ != SUCCESS) {
    do_anim = false;
    return;
  }
  result_.reset();  // the gain is shown once
  // The marker is gone while the glow plays, and `markerX` gives -1 until the delayed step below
  // makes a new one.
  if (marker_) marker_->removeFromParent();
  marker_.reset();
  auto glow = uiToolsOf(ctx()).createAnimate("luckyComp", "3_000", 0, 5, {}, 0.1, true);
  effects_->addChild(glow);
  // After a success the stages run in a row: the glow for 2.5 s, then the emptied bar with a new
  // marker and the `luckyUp` effect. `do_anim` falls only in that effect's callback, so a held
  // button sends nothing in between.
  root()->runAction(engine::sequenceOf(engine::delayTime(kGlowSeconds), engine::callFunc([this, x] {
                                         clearEffects();
                                         child<engine::Node>(kBar)->setScale(kEmptyBar, kBarHeightScale);
                                         marker_ = uiToolsOf(ctx()).createAnimate("luckyDot", "1_000", 0, 3,
                                                                                  {}, 0.1, true);
                                         marker_->setName("luckyMarker");
                                         marker_->setPosition(x, 0);
                                         child<engine::Node>(kBarBg)->addChild(marker_, 6);
                                         effects_->addChild(uiToolsOf(ctx()).createAnimate(
                                             "luckyUp", "4_000", 0, 5,
                                             [this] {
                                               clearEffects();
                                               do_anim = false;
                                             },
                                             0.15));
                                       })));
}

float LuckyView::markerX() const { return marker_ ? marker_->position().x : -1; }
std::string LuckyView::chanceLine() const { return chance_->labelString(); }

}  // namespace client
