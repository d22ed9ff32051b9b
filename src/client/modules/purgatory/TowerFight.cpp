/*
 * Plays a queue of fight reports and ends with a result dialog. initView stores the outcome,
 * creates the avatars and starts playNext, which takes one report, hands it to FightReportUtils
 * and is called again after a pause until the queue is empty. finish then shows the dialog, and
 * its confirm button asks for fresh tower data and has the controller close the fight.
 */
#include "client/modules/purgatory/TowerFight.h"

#include "client/common/Alert.h"
#include "client/config/Config.h"
#include "client/language/TextFormat.h"
#include "client/modules/purgatory/PurgatoryController.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"
#include "client/utils/RichLabel.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/widgets/Widget.h"

namespace client {
namespace {

// Three places a side at matching heights; the count must agree with the loops over three avatars
// in initView and playNext.
constexpr engine::Vec2 kSide1[] = {{41, 1028}, {44, 903}, {44, 779}};
constexpr engine::Vec2 kSide2[] = {{526, 1028}, {529, 903}, {529, 779}};
constexpr const char* kWon = "驱魔成功,请速速前往下一层!";
constexpr const char* kLost = "妖怪诡计多端,请提升实力后再来!";

}  // namespace

TowerFight::TowerFight(ClientContext& ctx, int towerId) : ScreenBase(ctx, kChildren), towerId_(towerId) {
  addToMenuGroup(loadLayout(kLayout));
  auto search = child<engine::Node>(kSearch);
  // The search text pulses forever, one round lasting 1.25 seconds: a short rest, then two
  // shrink-and-grow pairs.
  search->runAction(engine::repeatForever(
      engine::sequenceOf(engine::delayTime(0.25), engine::scaleTo(0.25, 0.75f), engine::scaleTo(0.25, 1.0f),
                         engine::scaleTo(0.25, 0.75f), engine::scaleTo(0.25, 1.0f))));
  if (auto cover = child<engine::Widget>(kCover)) {
    cover->addTouchEventListener([&ctx](engine::Widget&, engine::TouchEventType type) {
      // Reacting to the end of the touch alone gives one warning per tap.
      if (type == engine::TouchEventType::Ended) messageOf(ctx).showMsg("驱魔战斗尚未结束,请勿离开");
    });
  }
  utils_ = std::make_unique<FightReportUtils>(ctx);
  utils_->onShow = true;
}

// The player holds plain avatar pointers and callbacks into this object, so it is stopped while
// the members still exist.
TowerFight::~TowerFight() { utils_->forceStop(); }

// Any side other than 1 means side 2. An index outside the row, or a call before initView, throws
// std::out_of_range.
FightAvatar& TowerFight::avatar(int side, int index) const {
  const auto& row = side == 1 ? side1_ : side2_;
  return *row.at(static_cast<std::size_t>(index));
}

// Call it once per object: the avatars are appended to the rows. The outcome is stored before
// playNext, because an empty report list goes straight to finish, which reads it.
void TowerFight::initView(std::vector<FightReport> reports, int result, int goodsId, int count) {
  result_ = result;
  goodsId_ = goodsId;
  count_ = count;
  reports_.assign(std::make_move_iterator(reports.begin()), std::make_move_iterator(reports.end()));
  for (std::size_t i = 0; i < 3; ++i) {
    side1_.push_back(std::make_unique<FightAvatar>(ctx(), 1, *root(), 1));
    side1_.back()->setPosition(kSide1[i]);
    side1_.back()->setDefaultPos(kSide1[i]);
    side2_.push_back(std::make_unique<FightAvatar>(ctx(), 2, *root(), 1));
    side2_.back()->setPosition(kSide2[i]);
    side2_.back()->setDefaultPos(kSide2[i]);
  }
  playNext();
}

void TowerFight::playNext() {
  auto search = child<engine::Node>(kSearch);
  if (reports_.empty()) {
    finish();
    return;
  }
  search->setVisible(false);
  // The report moves into a member, so its data outlives this call and is still there during
  // playback.
  playing_ = std::move(reports_.front());
  reports_.pop_front();
  FightReportUtils::AvatarRow row1, row2;
  for (std::size_t i = 0; i < 3; ++i) {
    row1.push_back(side1_[i].get());
    row2.push_back(side2_[i].get());
  }
  utils_->analysisReport(
      playing_.attackers, playing_.defensers, playing_.rewards, playing_.reports, {row1, row2},
      [this] {
        // The pause lies between reports, not after the last: three reports give two pauses, and
        // the third leads directly to the dialog.
        if (reports_.empty()) {
          finish();
          return;
        }
        child<engine::Node>(kSearch)->setVisible(true);
        root()->runAction(
            engine::sequenceOf(engine::delayTime(kPauseSeconds), engine::callFunc([this] { playNext(); })));
      },
      true, true, [this](const std::string& line) { updateFightInfo(line); });
  utils_->playReport();
}

void TowerFight::finish() {
  child<engine::Node>(kSearch)->setVisible(true);
  // Any result other than 1 counts as lost, both in the sentence and in its palette number.
  const std::string sentence = result_ == 1 ? kWon : kLost;
  updateFightInfo(ColorUtils::formatRichText(result_ == 1 ? 7 : 2, sentence, 20));
  AlertOptions options;
  options.type = 1;
  options.title = "战斗结束";
  options.content = sentence;
  // With confirm as the one choice, leaving the dialog goes through confirm() and its requests.
  options.confirmOnly = true;
  options.confirm = [this] { confirm(); };
  alertOf(ctx()).showAlert(std::move(options));
}

void TowerFight::confirm() {
  ClientContext& ctx = this->ctx();
  PurgatoryController& purgatory = PurgatoryController::getInstance(ctx);
  purgatory.request55202(towerId_);
  purgatory.request55210();
  // A goods id of 0 means no reward to announce; an id without a goods row is skipped silently.
  if (result_ == 1 && goodsId_ != 0) {
    if (const config::Goods* goods = configOf(ctx).Goods().row(goodsId_)) {
      messageOf(ctx).showMsg(fillText("获得%s X %d", goods->goods_name, count_), std::nullopt,
                             ColorUtils::getc4bColor(9));
    }
  }
  // Closing comes last, so no member is used after the controller has let go of the fight.
  purgatory.closeTowerFight();
}

void TowerFight::updateFightInfo(const std::string& text) {
  RichLabelOptions options;
  options.dimensions = {kLogWidth, 0};
  auto line = uiToolsOf(ctx()).createRichLabel(options);
  // The text has to be set before the height is measured, since the height depends on it.
  line->setLabelString(text);
  const float height = line->getLabelHeight();
  for (const auto& older : lines_) older->setPositionY(older->position().y + height + kLineGap);
  line->setPosition(kLogX, height);
  child<engine::Node>(kLog)->addChild(line);
  lines_.push_back(line);
  // Lines that rose far above the panel are dropped: the log costs the same however long the fight.
  while (static_cast<int>(lines_.size()) > kLogLines) {
    lines_.front()->removeFromParent();
    lines_.pop_front();
  }
}

// Oldest line first, and at most kLogLines of them.
std::vector<std::string> TowerFight::logLines() const {
  std::vector<std::string> texts;
  for (const auto& line : lines_) texts.push_back(line->labelString());
  return texts;
}

bool TowerFight::searching() const { return child<engine::Node>(kSearch)->isVisible(); }

}  // namespace client
