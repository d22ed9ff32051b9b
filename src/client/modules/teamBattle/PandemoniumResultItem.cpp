#include "client/modules/teamBattle/PandemoniumResultItem.h"

#include <string>

#include "client/ContextPlatform.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/render/ArtLook.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {

constexpr const char* kWin = "teambattle/res/win.png";
constexpr const char* kLose = "teambattle/res/lose.png";
constexpr float kStampScale = 0.9f;
constexpr double kClashSeconds = 0.5;
constexpr double kStrikeSeconds = 0.15;

std::shared_ptr<engine::ImageView> makeStamp(engine::Resources& resources, float x, float rotation) {
  auto stamp = engine::ImageView::create(resources, kWin);
  stamp->setContentSize({70, 50});
  stamp->setAnchorPoint({0.5f, 0.5f});
  stamp->setPosition(x, -30);
  stamp->setScale(kStampScale);
  stamp->setRotation(rotation);
  return stamp;
}

void markStamp(engine::ImageView& stamp, bool won) {
  stamp.loadTexture(won ? kWin : kLose);
  engine::ArtLook look;
  look.role = engine::ArtRole::Caption;
  look.glyph = won ? "胜" : "败";
  stamp.setArtLook(std::move(look));
}

}  // namespace

PandemoniumResultItem::PandemoniumResultItem(ClientContext& ctx, engine::ScrollView& scroll, int kind)
    : ScreenBase(ctx, kChildren), scroll_(scroll), kind_(kind) {
  loadLayout(kLayout);
  name1_ = child<engine::Label>(kName1);
  name2_ = child<engine::Label>(kName2);
  centre_ = child<engine::Label>(kCentre);
  stamp1_ = makeStamp(widgetContext().resources, kRestX1, -15);
  stamp2_ = makeStamp(widgetContext().resources, kRestX2, 15);
  root()->addChild(stamp1_, 2);
  root()->addChild(stamp2_, 2);
  for (int side : {1, 2}) {
    uiToolsOf(ctx).initButtonEvent2(*child<engine::Widget>(side == 1 ? kArea1 : kArea2),
                                    [this, side](engine::Widget& area, engine::TouchEventType) {
                                      if (!UITools::isInScroll(scroll_, area)) return;
                                      const int team = side == 1 ? info_.team_id1 : info_.team_id2;
                                      BattleController::getInstance(this->ctx()).openPandemoniumTeam(team);
                                    });
  }
}

PandemoniumResultItem::~PandemoniumResultItem() = default;

void PandemoniumResultItem::stopTimer() {
  if (timer_) root()->unschedule(*timer_);
  timer_.reset();
}

void PandemoniumResultItem::setInfo(const BattlePairing& info) {
  stopTimer();
  info_ = info;
  name1_->stopAllActions();
  name2_->stopAllActions();
  name1_->setString(info.team_name1);
  name2_->setString(info.team_name2);
  name1_->setPosition(kRestX1, kNameY);
  name2_->setPosition(kRestX2, kNameY);
  markStamp(*stamp1_, info.result1 != 0);
  markStamp(*stamp2_, info.result2 != 0);
  stamp1_->setVisible(false);
  stamp2_->setVisible(false);
  const engine::Color3 colour = ColorUtils::engineColor(info.isself ? 2 : 1);
  name1_->setTextColor(colour);
  name2_->setTextColor(colour);
  for (int side : {1, 2}) {
    engine::Label& label = side == 1 ? *name1_ : *name2_;
    label.setVisible(!bye(side));
    child<engine::Node>(side == 1 ? kArea1 : kArea2)->setVisible(!bye(side));
  }
  if (kind_ == kMainScreen) {
    centre_->setString(bye(1) || bye(2) ? "轮空" : "VS");
    centre_->setVisible(false);
  } else {
    for (int side : {1, 2}) {
      if (!bye(side)) continue;
      engine::Label& label = side == 1 ? *name1_ : *name2_;
      label.setVisible(true);
      label.setString("轮空");
    }
    centre_->setString(
        fillText(std::string(textsOf(ctx()).text("battle_lang", "content14").value_or("")), info.round));
    centre_->setVisible(true);
  }
}

void PandemoniumResultItem::playAnimate() {
  if (bye(1) || bye(2)) return showResultAnimate();
  clashes_ = 0;
  clashCount_ = randomIntOf(ctx(), 4, 9) + 1;
  name1_->runAction(engine::moveTo(0.25, {kMeetX1, kNameY}));
  name2_->runAction(engine::moveTo(0.25, {kMeetX2, kNameY}));
  timer_ = root()->schedule([this](double) { clash(); }, kClashSeconds);
}

void PandemoniumResultItem::clash() {
  if (clashes_ < clashCount_) {
    ++clashes_;
    const float d = static_cast<float>(randomIntOf(ctx(), 25, 75));
    name1_->runAction(engine::sequenceOf(engine::moveTo(kStrikeSeconds, {kMeetX1 + d, kNameY}),
                                         engine::moveTo(kStrikeSeconds, {kMeetX1, kNameY})));
    name2_->runAction(engine::sequenceOf(engine::moveTo(kStrikeSeconds, {kMeetX2 - d, kNameY}),
                                         engine::moveTo(kStrikeSeconds, {kMeetX2, kNameY})));
    return;
  }
  name1_->runAction(engine::moveTo(kStrikeSeconds, {kRestX1, kNameY}));
  name2_->runAction(engine::moveTo(kStrikeSeconds, {kRestX2, kNameY}));
  stopTimer();
  showResultAnimate();
}

void PandemoniumResultItem::showResultAnimate() {
  centre_->setVisible(true);
  for (int side : {1, 2}) {
    if (bye(side)) continue;
    engine::ImageView& stamp = side == 1 ? *stamp1_ : *stamp2_;
    stamp.setVisible(true);
    stamp.setScale(1.8f);
    stamp.runAction(engine::sequenceOf(engine::scaleTo(0.15, 1.1f), engine::scaleTo(0.3, kStampScale)));
  }
}

void PandemoniumResultItem::showResult() {
  for (int side : {1, 2}) {
    engine::ImageView& stamp = side == 1 ? *stamp1_ : *stamp2_;
    stamp.setScale(kStampScale);
    stamp.setVisible(!bye(side));
  }
}

}  // namespace client
