/*
 * Runs two wheels through one class, with id_ choosing the layout, events, requests and model
 * fields. A tap passes acceptTap and goes through spin and ask to the server; the answer comes
 * back to onStops, which starts a timer on the root node that calls tick until the turn ends.
 * endSpin then stops the timer and unlocks, and announce lists the prizes. star_ is the lock
 * shared by these steps: ask and startSpin set it, and endSpin, an empty answer, closing or a
 * stale tap check clears it.
 */
#include "client/modules/activity/PrizeWheelPanel.h"

#include <cmath>
#include <map>

#include "client/ContextPlatform.h"
#include "client/common/Alert.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/activity/ActivityController.h"
#include "client/modules/activity/PanelTools.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/bag/NewSigns.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"
#include "engine/actions/Composites.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"

namespace client {
namespace {

constexpr engine::Vec2 kCentre{310, 520};
constexpr double kPi = 3.14159265358979323846;

// Sine goes to x and cosine to y, so slot 0 lies straight along y from the centre and angles grow
// towards larger x. With radius 162, slot 0 is at (310, 682) and slot 2, at 90 degrees, at (472,
// 520).
engine::Vec2 slotPoint(std::size_t i) {
  double angle = static_cast<double>(i) * PrizeWheelPanel::kSlotDegrees * kPi / 180.0;
  return {kCentre.x + PrizeWheelPanel::kRadius * static_cast<float>(std::sin(angle)),
          kCentre.y + PrizeWheelPanel::kRadius * static_cast<float>(std::cos(angle))};
}

}  // namespace

PrizeWheelPanel::PrizeWheelPanel(ClientContext& ctx, int id) : ActivityPanel(ctx, kChildren), id_(id) {
  build(id == kLuckyWheel ? kLuckyLayout : kSpendLayout);
  pointer_ = child<engine::Button>(kOne);
  roll_ = child<engine::Node>(kRoll);
  times_ = child<engine::Label>(kTimes);
  cells_ = std::make_unique<GiftCells>(ctx, *child<engine::Node>(kPanel), slotPoint, 0.8f);
  onTap(kClose, [this] {
    // Closing by this button obeys the same lock as spinning, so it does nothing while a spin is
    // pending or the pointer turns.
    if (acceptTap()) onExit();
  });
  onTap(kOne, [this] { spin(1); });
  onTap(kTen, [this] { spin(10); });
  EventSystem& events = controller().actDispatcher;
  bool lucky = id == kLuckyWheel;
  bindings_ += events.bind(lucky ? ActivityEventType::ACTIVITY_BIG_ROLL : ActivityEventType::ACTIVITY_3,
                           [this] { refresh(); });
  bindings_ +=
      events.bind(lucky ? ActivityEventType::ACTIVITY_BIG_ROLL_START : ActivityEventType::ACTIVITY_ROLL,
                  [this](const std::vector<int>& stops) { onStops(stops); });
  // Entering comes last, so the widgets, cells and event bindings exist before the panel is shown
  // and sends its first request.
  onEnter();
}

PrizeWheelPanel::~PrizeWheelPanel() = default;

const std::vector<WheelSlotRow>& PrizeWheelPanel::slots() const {
  const ActivityController::Model& model = controller().model;
  return id_ == kLuckyWheel ? model.big_roll_list : model.gift_list3;
}

int PrizeWheelPanel::spinsLeft() const {
  const ActivityController::Model& model = controller().model;
  return id_ == kLuckyWheel ? model.bigRoll_leftTimes : model.roll_leftTimes;
}

void PrizeWheelPanel::onShown() {
  rotation_ = 0;
  pointer_->setRotation(0);
  roll_->setRotation(0);
  if (id_ == kLuckyWheel) return controller().request30070();
  controller().request30020();
}

bool PrizeWheelPanel::acceptTap() {
  double now = directorOf(ctx()).now();
  // A lock whose request went unanswered for six seconds is let go; a turning pointer keeps it.
  if (star_ && !turn_.running() && now - time_ > kStaleLockSeconds) star_ = false;
  if (star_) return false;
  time_ = now;
  return true;
}

void PrizeWheelPanel::ask(int times) {
  // The lock is taken before the request goes out, and its age is counted from here rather than
  // from the tap, since a confirmed dialog may come much later.
  star_ = true;
  time_ = directorOf(ctx()).now();
  if (id_ == kLuckyWheel) return controller().request30071(times);
  controller().request30021(times);
}

void PrizeWheelPanel::spin(int times) {
  if (!acceptTap()) return;
  // The spending wheel asks the server without a check of its own. The lucky wheel needs enough
  // free spins for the whole batch: with 9 left, a tap on ten opens the price dialog, while a tap
  // on one spins at once.
  if (id_ != kLuckyWheel || spinsLeft() >= times) return ask(times);
  const ActivityController::Model& model = controller().model;
  int price = times == 10 ? model.bigRoll_needGolds10 : model.bigRoll_needGolds;
  AlertOptions options;
  options.content = fillText(activityText(ctx(), "act_bigRoll_text1"), price, times);
  options.key = times == 10 ? "big_roll_10" : "big_roll_1";
  options.confirm = [this, times] {
    // The dialog may be answered long after the tap: a spin asked meanwhile keeps its lock.
    if (!star_) ask(times);
  };
  alertOf(ctx()).showAlert(std::move(options));
}

void PrizeWheelPanel::refresh() {
  std::vector<BaseGoods> goods;
  const std::vector<WheelSlotRow>& list = slots();
  goods.reserve(list.size());
  GoodsUtils& catalogue = GoodsUtils::getInstance(ctx());
  for (const WheelSlotRow& slot : list) {
    std::optional<config::Goods> row = catalogue.getGoodsInfoByTypeId(slot.type_id);
    // Goods the catalogue doesn't know become a default entry instead of being skipped, because
    // the cell position follows the list index and a gap would shift later prizes to wrong slots.
    goods.push_back(BaseGoods{row.value_or(config::Goods{}), slot.num});
  }
  cells_->show(goods);
  times_->setString(std::to_string(spinsLeft()));
  if (auto* picture = dynamic_cast<engine::ImageView*>(roll_.get()))
    picture->loadTexture("activity/res/roll.png");
}

void PrizeWheelPanel::onStops(const std::vector<int>& stops) {
  // An empty answer means nothing to turn to, so only the lock is released.
  if (stops.empty()) {
    star_ = false;
    return;
  }
  resultArr_ = stops;
  // The pointer can stop at one slot only, so a batch lands on its last prize while resultArr_
  // keeps them all for announce.
  result_ = stops.back();
  startSpin();
}

void PrizeWheelPanel::startSpin() {
  // Slot numbers start at 1: slot 1 is 0 degrees and slot 3 is (3 - 1) * 45 = 90.
  double target = (result_ - 1) * kSlotDegrees;
  int turns = randomIntOf(ctx(), 2, 3);
  turn_.start(target, rotation_, turns);
  rotation_ = turn_.rotation();
  // The answer may arrive after the stale check has let the lock go, so it is taken again for the
  // turn.
  star_ = true;
  pointer_->setEnabled(false);
  ticks_ = 0;
  // A second answer during a turn replaces the timer; two of them would advance turn_ twice per
  // interval.
  root()->stopActionByTag(kSpinTag);
  auto timer = engine::repeatForever(
      engine::sequenceOf(engine::delayTime(kTickSeconds), engine::callFunc([this] { tick(); })));
  timer->setTag(kSpinTag);
  root()->runAction(std::move(timer));
}

void PrizeWheelPanel::tick() {
  WheelSpin::Step step = turn_.tick();
  pointer_->setRotation(static_cast<float>(step.drawAt));
  ++ticks_;
  // The roll turns one degree backwards per tick, independent of the pointer's speed.
  roll_->setRotation(static_cast<float>(-ticks_));
  if (!step.ended) {
    rotation_ = turn_.rotation();
    return;
  }
  // The pointer is settled and the lock released before the prizes are announced.
  endSpin();
  announce();
}

void PrizeWheelPanel::endSpin() {
  root()->stopActionByTag(kSpinTag);
  // A turn that ended by itself needs no stop; one cut short by onClosed does. The angle is read
  // afterwards so that rotation_ and the drawn pointer agree.
  if (turn_.running()) turn_.stop();
  rotation_ = turn_.rotation();
  pointer_->setRotation(static_cast<float>(rotation_));
  star_ = false;
  pointer_->setEnabled(true);
}

void PrizeWheelPanel::announce() {
  std::vector<MessageLine> lines;
  const std::vector<WheelSlotRow>& list = slots();
  std::string format(textsOf(ctx()).text("bag_lang", "getContent").value_or("获得：%sx%s"));
  GoodsUtils& catalogue = GoodsUtils::getInstance(ctx());
  std::map<int, const WheelSlotRow*> bySlot;
  // Results name slots by their index field, not by list position. If two rows share an index,
  // emplace keeps the first.
  for (const WheelSlotRow& slot : list) bySlot.emplace(slot.index, &slot);
  lines.reserve(resultArr_.size());
  for (int index : resultArr_) {
    auto slot = bySlot.find(index);
    // A result without a matching slot or known goods gets no line, and the remaining prizes are
    // still shown. A slot drawn twice gets two lines.
    if (slot == bySlot.end()) continue;
    std::optional<config::Goods> row = catalogue.getGoodsInfoByTypeId(slot->second->type_id);
    if (!row) continue;
    lines.push_back(
        {fillText(format, row->goods_name, slot->second->num), ColorUtils::getc4bColor(row->color + 1), {}});
  }
  messageOf(ctx()).showMsgs(std::move(lines));
}

void PrizeWheelPanel::onClosed() {
  // Closing ends a turn where it is and lets the lock go, so the reopened wheel can spin again.
  if (turn_.running()) endSpin();
  root()->stopActionByTag(kSpinTag);
  // This repeats part of endSpin for the case where a spin was asked but no turn has begun.
  // announce isn't called, so a turn cut short by closing shows no prize message.
  star_ = false;
  pointer_->setEnabled(true);
  if (auto* picture = dynamic_cast<engine::ImageView*>(roll_.get())) picture->loadTexture("");
  NewSigns::getInstance(ctx()).removeNewSign(id_ == kLuckyWheel ? "act_bigRoll" : "act3");
}

}  // namespace client
