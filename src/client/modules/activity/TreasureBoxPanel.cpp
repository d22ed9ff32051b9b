/*
 * Shows the prizes, offers and time left of activity 13. Each showing sends request30140; the
 * BoxRecord that comes back as ACTIVITY_13 goes to setInfo, which loads the pictures and fills the
 * labels. Two buttons ask for openings with request30141, and the ACTIVITY_13_Eff event starts the
 * shake. Closing stops the timers and clears both textures, so the next record has to load them
 * again.
 */
#include "client/modules/activity/TreasureBoxPanel.h"

#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/activity/ActivityController.h"
#include "client/modules/activity/PanelTools.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/bag/NewSigns.h"
#include "engine/actions/Composites.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"

namespace client {
namespace {

constexpr float kCellStep = 85;
constexpr float kLeftX = 45, kTopX = 115, kRightX = 575, kTopY = 700, kLeftLowY = 530;

// Cells 1 and 2 up the left side, 3 to 8 along the top, 9 and 10 down the right side.
engine::Vec2 prizePoint(std::size_t i) {
  if (i < 2) return {kLeftX, kLeftLowY + kCellStep * static_cast<float>(i)};
  if (i < 8) return {kTopX + kCellStep * static_cast<float>(i - 2), kTopY};
  // Counts back from 9 so that the frame runs clockwise: i = 8 gives y = 615, and i = 9 gives 530,
  // level with the first cell.
  return {kRightX, kLeftLowY + kCellStep * static_cast<float>(9 - i)};
}

}  // namespace

TreasureBoxPanel::TreasureBoxPanel(ClientContext& ctx) : ActivityPanel(ctx, kChildren) {
  build(kLayout);
  bg_ = child<engine::ImageView>(kBg);
  box_ = child<engine::ImageView>(kBox);
  time_ = child<engine::Label>(kTime);
  // Taken before any shake can move the box; each shake and the closing work from this place.
  boxRest_ = box_->position();
  frame_ = std::make_unique<GiftCells>(ctx, *child<engine::Node>(kFrame), prizePoint, 0.7f);
  std::vector<BaseGoods> prizes;
  GoodsUtils& catalogue = GoodsUtils::getInstance(ctx);
  // An id without a catalogue row is skipped, and the prizes after it move up one place.
  for (int id : kPrizes)
    if (auto row = catalogue.getGoodsInfoByTypeId(id)) prizes.push_back(BaseGoods{*row, std::nullopt});
  frame_->show(prizes, false, true);
  onTap(kButton1, [this] { onExit(); });
  onTap(kButton2, [this] { controller().request30141(1); });
  onTap(kButton3, [this] { controller().request30141(2); });
  onTap(kButton5, [this] { openHelpPage(this->ctx(), kHelpPage); });
  EventSystem& events = controller().actDispatcher;
  bindings_ +=
      events.bind(ActivityEventType::ACTIVITY_13, [this](const BoxRecord& record) { setInfo(record); });
  bindings_ += events.bind(ActivityEventType::ACTIVITY_13_Eff, [this] { shake(); });
  onEnter();
}

TreasureBoxPanel::~TreasureBoxPanel() = default;

engine::Label& TreasureBoxPanel::label(const ChildRef& ref) const { return *child<engine::Label>(ref); }

void TreasureBoxPanel::onShown() { controller().request30140(); }

void TreasureBoxPanel::setInfo(const BoxRecord& record) {
  root()->stopActionByTag(kCountdownTag);
  bg_->loadTexture("activity/res/act_13/bg2.jpg");
  box_->loadTexture("activity/res/act_13/box.png");
  label(kGolds).setString(std::to_string(record.golds));
  std::string cost = activityText(ctx(), "act13_text1");
  // A first cost of 0 means a free opening: the label says so and the new sign stays. Any other
  // cost removes the sign.
  if (record.cost1 == 0) {
    label(kCost1).setString(
        std::string(textsOf(ctx()).text("worldBoss_lang", "content6").value_or("本次免费")));
  } else {
    label(kCost1).setString(fillText(cost, record.cost1));
    NewSigns::getInstance(ctx()).removeNewSign("act_id_13");
  }
  label(kCost2).setString(fillText(cost, record.cost2));
  std::string times = activityText(ctx(), "act13_text2");
  label(kNum1).setString(fillText(times, record.num1));
  label(kNum2).setString(fillText(times, record.num2));
  runDayCountdown(*root(), kCountdownTag, time_, record.act_time);
}

void TreasureBoxPanel::shake() {
  // Restarting both the count and the timer gives an opening during a shake three new shakes, with
  // no second timer beside the first.
  shakes_ = 0;
  time_->stopActionByTag(kShakeTag);
  // The count reaches 1, 2 and 3 at 0.2, 0.4 and 0.6 s, each with a shake; the fourth call, at 0.8
  // s, only stops the timer.
  auto timer = engine::repeatForever(engine::sequenceOf(engine::delayTime(0.2), engine::callFunc([this] {
                                                          if (++shakes_ > 3)
                                                            return time_->stopActionByTag(kShakeTag);
                                                          shakeOnce(*box_, boxRest_);
                                                        })));
  timer->setTag(kShakeTag);
  time_->runAction(std::move(timer));
}

void TreasureBoxPanel::onClosed() {
  // The shake timer runs on the time label, so stopping the box's own actions would not end it.
  time_->stopActionByTag(kShakeTag);
  box_->stopAllActions();
  box_->setPosition(boxRest_);
  root()->stopActionByTag(kCountdownTag);
  bg_->loadTexture("");
  box_->loadTexture("");
}

}  // namespace client
