/*
 * Shows one tappable activity icon with an optional caption below it, either fixed text or a
 * countdown that ticks once a second. create builds the picture and its touch handler, setItemInfo
 * fills them from an entry, and the caption label is made when first needed. Both time setters
 * share one countdown, and one action tag identifies it, so whatever replaces, hides or removes
 * the icon's content can stop it.
 */
#include "client/modules/activity/ActivityFlyIcon.h"

#include "client/ContextPlatform.h"
#include "client/language/TextTables.h"
#include "client/modules/peakArena/PeakArenaController.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/DownTime.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/render/ArtLook.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "support/Console.h"

namespace client {

std::shared_ptr<ActivityFlyIcon> ActivityFlyIcon::create(ClientContext& ctx, int act_index, int index) {
  std::shared_ptr<ActivityFlyIcon> icon(new ActivityFlyIcon(ctx));
  icon->act_index = act_index;
  icon->index = index;
  icon->setName("actIcon" + std::to_string(act_index));
  console::print("ActivityFlyIcon " + std::to_string(act_index) + " " + std::to_string(index));
  icon->img = engine::ImageView::create(directorOf(ctx).resources(), kDefaultPicture);
  icon->img->setName("img");
  icon->img->setContentSize({70, 70});
  icon->img->setSwallowTouches(true);
  // The handler holds a plain pointer because the icon owns the picture that holds the handler; a
  // shared pointer would keep both alive forever. clickFun is read at the tap, so setItemInfo can
  // change it without binding again.
  ActivityFlyIcon* self = icon.get();
  uiToolsOf(ctx).initButtonEvent(*icon->img, [self](engine::Widget&, engine::TouchEventType) {
    if (self->clickFun) self->clickFun();
  });
  icon->addChild(icon->img);
  return icon;
}

// Any running countdown is cancelled first, since it belonged to the previous entry. An empty
// entry clears only info; the picture and clickFun stay as they were.
void ActivityFlyIcon::setItemInfo(const std::optional<Entry>& entry) {
  stopActionByTag(kCountdownTag);
  info = entry;
  if (!entry) return;
  img->loadTexture(entry->pic);
  img->setContentSize({70, 70});
  engine::ArtLook look;
  look.role = engine::ArtRole::Icon;
  look.glyph = entry->name;
  img->setArtLook(std::move(look));
  clickFun = entry->fun;
}

void ActivityFlyIcon::makeCaption() {
  if (times_txt) return;
  times_txt = engine::Label::create(directorOf(ctx_).metrics(), "", kCaptionFontSize);
  times_txt->setName("times_txt");
  times_txt->setTextColor(ColorUtils::engineColor(kCaptionColor));
  // One line no wider than the row's step, so neighbouring captions never run together.
  times_txt->setDimensions({kCaptionWidth, 0});
  times_txt->setOverflow(engine::LabelOverflow::Shrink);
  times_txt->setPosition(0, -kCaptionOffset);
  addChild(times_txt, 1);
}

// Does not stop a running countdown, whose next tick would write over the title. A missing text
// gives an empty caption.
void ActivityFlyIcon::setTitle(int n) {
  makeCaption();
  times_txt->setString(std::string(textsOf(ctx_).entry("activity_lang", "content3", n).value_or("")));
}

void ActivityFlyIcon::setTimeString(double seconds, int k) { startCountdown(seconds, k, true); }

void ActivityFlyIcon::setTimeString2(double seconds, int k) { startCountdown(seconds, k, false); }

// Stops the old action before starting another, so two never tick together. Starting at 0 or less
// writes the caption once, runs no action and does not call onTimeUp.
void ActivityFlyIcon::startCountdown(double seconds, int k, bool askPeakArena) {
  stopActionByTag(kCountdownTag);
  makeCaption();
  seconds_ = seconds;
  suffix_ = std::string(textsOf(ctx_).entry("activity_lang", "content2", k).value_or(""));
  times_txt->setString(formatDownTime3(seconds_) + suffix_);
  if (seconds_ <= 0) return;
  auto tick = engine::repeatForever(engine::sequenceOf(
      engine::delayTime(1), engine::callFunc([this, askPeakArena] { countDown(askPeakArena); })));
  tick->setTag(kCountdownTag);
  runAction(std::move(tick));
}

// From 3 the captions are 2 and 1, and the third tick ends the countdown without writing a new
// caption. From 2.5 the values are 1.5, 0.5 and -0.5, so it also ends on the third tick.
void ActivityFlyIcon::countDown(bool askPeakArena) {
  if (seconds_ > 0) seconds_ -= 1;
  if (seconds_ > 0) {
    times_txt->setString(formatDownTime3(seconds_) + suffix_);
    return;
  }
  // Stopped before onTimeUp runs, so a countdown started inside that callback is not cancelled
  // here.
  stopActionByTag(kCountdownTag);
  // The row may drop its last reference to this icon.
  auto keep = std::static_pointer_cast<ActivityFlyIcon>(shared_from_this());
  if (onTimeUp) onTimeUp(*this);
  // Only countdowns started through setTimeString ask the arena for its state; setTimeString2
  // passes false.
  if (askPeakArena && act_index == kPeakArenaIcon) PeakArenaController::getInstance(ctx_).getIsOpen();
}

// The icon stays in its parent, but with the countdown stopped onTimeUp will not come from it;
// showing it again needs a new time call to resume ticking.
void ActivityFlyIcon::hideIcon() {
  stopActionByTag(kCountdownTag);
  setVisible(false);
}

// Removal comes last because the parent may hold the final reference, after which no member may be
// touched.
void ActivityFlyIcon::onRemove() {
  stopActionByTag(kCountdownTag);
  removeFromParent();
}

}  // namespace client
