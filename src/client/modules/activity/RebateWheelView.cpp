/*
 * Turns a multiplier text from the controller's model into a pointer angle and animates the way
 * there. startBtn checks the model and requests a spin; updateView(true) picks the sector, spinTo
 * starts a tagged timer on the root node, and tick moves the pointer and light until the turn
 * ends. refreshLabels(true) then either starts another turn, when runAgain_ is set, or schedules
 * the top-up prompt. running_ stays true from the first turn until that prompt opens or the panel
 * closes, and blocks both buttons meanwhile.
 */
#include "client/modules/activity/RebateWheelView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "client/ContextPlatform.h"
#include "client/common/Alert.h"
#include "client/common/ChargeView.h"
#include "client/language/TextFormat.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/activity/ActivityController.h"
#include "client/modules/activity/ActivityWords.h"
#include "client/modules/activity/FloatingText.h"
#include "engine/actions/Composites.h"
#include "engine/widgets/Label.h"

namespace client {
namespace {

struct SectorOfTimes {
  const char* times;
  int sector;
};
// Sectors are matched by exact text, so "3.2" gives sector 1 and 60 degrees, while "3.20" would
// match nothing. The text "0" shares sector 3 with the repeat landing.
constexpr SectorOfTimes kSectors[] = {{"3", 0}, {"3.2", 1}, {"4", 2}, {"0", 3}, {"2.2", 4}, {"2.6", 5}};

// Where the highlight stands over each sector.
constexpr engine::Vec2 kRectify[] = {{321.62f, 475.15f}, {324.62f, 474.15f}, {322.62f, 470.15f},
                                     {322.62f, 470.15f}, {322.62f, 469.15f}, {319.62f, 469.15f}};

constexpr int kSpinningWord = 28, kPaidSpinWord = 29, kPaidSpinTitle = 30, kPromptWord = 31,
              kTimesSuffix = 32, kToppedUpWord = 33;
// These numbers are looked up with activityResultWord and those above with activityWord, so the
// two groups can't be mixed.
constexpr int kUsedResult = 4, kNoTriesResult = 3;

}  // namespace

RebateWheelView::RebateWheelView(ClientContext& ctx) : ActivityPanel(ctx, kChildren) {
  build(kLayout);
  pointer_ = child<engine::Node>(kStart);
  light_ = child<engine::Node>(kLight);
  count_ = child<engine::Label>(kCount);
  tip_ = child<engine::Label>(kTip);
  times_ = child<engine::Label>(kTimes);
  onTap(kStart, [this] { startBtn(); });
  onTap(kClose, [this] { closeBtn(); });
  onEnter();
}

RebateWheelView::~RebateWheelView() = default;

std::optional<int> RebateWheelView::sectorOf(const std::string& times) {
  for (const SectorOfTimes& entry : kSectors)
    if (times == entry.times) return entry.sector;
  return std::nullopt;
}

double RebateWheelView::seedOf(long long unixSeconds) {
  std::string digits = std::to_string(unixSeconds);
  std::reverse(digits.begin(), digits.end());
  // For 1700000123 the reversed digits begin with 321000, which is the seed. The fastest changing
  // digit comes first, so neighbouring seconds give seeds far apart.
  return std::stod(digits.substr(0, 6));
}

void RebateWheelView::onShown() { controller().getRedateInfos(); }

void RebateWheelView::startBtn() {
  const ActivityController& activities = controller();
  // The checks run from the most to the least specific: a turn under way, a multiplier text of
  // "0", no tries left, and last the price. Only a spin that passes the first three can lead to
  // the payment dialog.
  if (running_) return showFloating(ctx(), std::string(activityWord(kSpinningWord)));
  if (activities.timesRedateText() == "0")
    return showFloating(ctx(), std::string(activityResultWord(kUsedResult)));
  if (activities.model.surplusCountRedate == 0)
    return showFloating(ctx(), std::string(activityResultWord(kNoTriesResult)));
  if (activities.model.needGoldRedate > 0) {
    AlertOptions options;
    options.content = std::string(activityWord(kPaidSpinWord));
    options.title = std::string(activityWord(kPaidSpinTitle));
    options.confirm = [this] { controller().startRedate(); };
    return alertOf(ctx()).showAlert(std::move(options));
  }
  controller().startRedate();
}

void RebateWheelView::closeBtn() {
  if (running_) return;
  onExit();
}

void RebateWheelView::onClosed() {
  // Stopping the prompt action also removes the code that would clear running_, so the flags are
  // reset here; otherwise both buttons would stay blocked on the next opening.
  runAgain_ = false;
  root()->stopActionByTag(kSpinTag);
  root()->stopActionByTag(kPromptTag);
  if (turn_.running()) turn_.stop();
  running_ = false;
}

void RebateWheelView::updateView(bool spin) {
  if (!isShown()) return;
  std::optional<int> sector = sectorOf(controller().timesRedateText());
  if (!spin) {
    refreshLabels(false);
    // A multiplier outside the wheel rests at 180 degrees, the angle of sector 3.
    rotation_ = sector ? *sector * kSectorDegrees : 180;
    light_->setVisible(false);
    light_->setPosition(kRectify[5]);
    light_->setRotation(0);
    pointer_->setRotation(static_cast<float>(rotation_));
    return;
  }
  seedRandomOf(ctx(), seedOf(static_cast<long long>(clockSecondsOf(ctx()))));
  // A draw of 8 or more replaces the won sector with the repeat sector for this turn.
  // refreshLabels then calls updateView(true) again, which draws anew, so several repeats can
  // follow each other.
  runAgain_ = randomIntOf(ctx(), 1, 10) >= 8;
  if (runAgain_) sector = kRepeatSector;
  // A multiplier outside the wheel has no sector to land on: the labels show it at once.
  if (!sector) return refreshLabels(false);
  spinTo(*sector);
}

void RebateWheelView::spinTo(int sector) {
  // The turn starts from the angle where the pointer rests, so a turn after a repeat landing
  // continues from sector 3.
  turn_.start(sector * kSectorDegrees, rotation_, randomIntOf(ctx(), 2, 3));
  rotation_ = turn_.rotation();
  running_ = true;
  root()->stopActionByTag(kSpinTag);
  auto timer = engine::repeatForever(
      engine::sequenceOf(engine::delayTime(kTickSeconds), engine::callFunc([this] { tick(); })));
  timer->setTag(kSpinTag);
  root()->runAction(std::move(timer));
}

void RebateWheelView::tick() {
  WheelSpin::Step step = turn_.tick();
  if (!step.ended) {
    drawAt(step.drawAt);
    rotation_ = turn_.rotation();
    return;
  }
  rotation_ = turn_.rotation();
  drawAt(rotation_);
  // The old timer must be stopped before refreshLabels, which may start a new turn under the same
  // tag; stopping it afterwards would kill the new timer.
  root()->stopActionByTag(kSpinTag);
  refreshLabels(true);
}

void RebateWheelView::drawAt(double angle) {
  pointer_->setRotation(static_cast<float>(angle));
  // The light jumps from sector to sector while the pointer moves smoothly. 130 degrees gives k =
  // 2, so the light is drawn at 120. 400 gives k = 6, which wraps to sector 0, and -10 gives k =
  // -1, where adding 6 makes it sector 5 instead of a negative index.
  int k = static_cast<int>(std::floor(angle / kSectorDegrees));
  showLight(((k % 6) + 6) % 6, k * kSectorDegrees);
}

void RebateWheelView::showLight(int sector, double angle) {
  light_->setPosition(kRectify[sector]);
  light_->setRotation(static_cast<float>(angle));
  light_->setVisible(true);
}

void RebateWheelView::refreshLabels(bool ending) {
  const ActivityController& activities = controller();
  std::string times = activities.timesRedateText();
  count_->setString(times == "0" ? std::string(activityWord(kToppedUpWord))
                                 : std::to_string(activities.model.surplusCountRedate));
  tip_->setVisible(activities.model.needGoldRedate > 0);
  // After a repeat landing the multiplier label and the prompt are skipped, so the won value isn't
  // shown until the last turn ends.
  if (ending && runAgain_) return updateView(true);
  std::string shown = activities.model.timesRedate < 10 ? "1" : times;
  times_->setString(shown + std::string(activityWord(kTimesSuffix)));
  if (!ending) return;
  // The prompt waits a moment so the landing can be seen. The text is captured by value, so the
  // window offers the same multiplier as the label even if the model changes meanwhile.
  auto prompt = engine::sequenceOf(
      engine::delayTime(kPromptDelay), engine::callFunc([this, shown] {
        running_ = false;
        sharedWidgets(ctx()).chargeView().onEnter(fillText(activityWord(kPromptWord), shown));
      }));
  prompt->setTag(kPromptTag);
  root()->runAction(std::move(prompt));
}

}  // namespace client
