/*
 * Runs the boss screen: it draws the boss record, counts down the attack round and sends the
 * player's attacks. Records come in through setInfo, which redraws the screen and restarts the
 * countdown. An attack, by hand or automatic, sets starAtt and goes out through the controller;
 * its result returns as an event that plays an effect or restarts the countdown. For an attack by
 * hand, the ticks of the next countdown end the cooling and enable the buttons again. The
 * repeating work hangs on nodes as tagged actions, so each part can be stopped by itself.
 */
#include "client/modules/worldBoss/WorldBossView.h"

#include <algorithm>

#include "client/ContextPlatform.h"
#include "client/base/ModulesManager.h"
#include "client/common/Alert.h"
#include "client/core/scene/MainScene.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/equipFire/EquipFireController.h"
#include "client/modules/help/HelpView.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/modules/worldBoss/WorldBossController.h"
#include "client/modules/worldBoss/WorldBossEventType.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Sprite.h"

namespace client {
namespace {

constexpr int kHelpPage = 13;
// Each tag marks one action so that it can be stopped alone. The countdown and its pulse run on
// the countdown label, the round end and the bursts on the root, the automatic step on the role
// image.
constexpr int kCountdownTag = 6161;
constexpr int kPulseTag = 6162;
constexpr int kRoundEndTag = 6163;
constexpr int kAutoStepTag = 6164;
constexpr int kBurstsTag = 6165;
constexpr double kEchoSeconds = 1.2;
constexpr float kSecondsSize = 68;
constexpr float kCoolingSize = 28;
constexpr float kBossScale = 0.6f;
constexpr int kEffectDepth = 2;
// The entry of the result texts shown when the player has too few diamonds.
constexpr int kNoDiamonds = 3;
constexpr const char* kHitLabelName = "hitLabel";
constexpr const char* kEffectName = "hitEffect";
constexpr const char* kRedFont = "fnt/redfont.fnt";
constexpr const char* kPurpleFont = "fnt/perplefont.fnt";

}  // namespace

WorldBossView::WorldBossView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiGroup(root);
  countdown_ = child<engine::Label>(kCountdown);
  bossImg_ = child<engine::ImageView>(kBossImg);
  attackBtn_ = child<engine::Button>(kAttack);
  strongBtn_ = child<engine::Button>(kStrong);
  if (const RoleVo* role = roleInPlay(ctx)) job_ = role->job;
  child<engine::ImageView>(kRoleImg)->loadTexture("commonUI/res/role" + std::to_string(job_) + ".png");
  for (int kind : {1, 2}) {
    box(kind)->addEventListener([this, kind](engine::CheckBox&, bool selected) { tickBox(kind, selected); });
    box(kind)->setSelected(false);
  }
  // Hidden until a record arrives, since setInfo decides by the VIP level whether they show.
  for (const ChildRef& ref : {kAutoBox1, kAutoText1, kAutoBox2, kAutoText2})
    child<engine::Node>(ref)->setVisible(false);
  addButtons();
  // Bound before the first request, so that attack events find their listeners.
  bindEvents();
  root->setVisible(true);
  UITools::showAnimate(*root);
  WorldBossController& controller = WorldBossController::getInstance(ctx);
  controller.request31000();
  // Asks a second time after 1.2 seconds. The callback refers to the controller itself, which owns
  // this screen, and not to a local copy.
  root->runAction(engine::sequenceOf(engine::delayTime(kEchoSeconds),
                                     engine::callFunc([&controller] { controller.request31000(); })));
}

WorldBossView::~WorldBossView() = default;

std::string WorldBossView::worldBossText(const char* key) const {
  return std::string(textsOf(ctx()).text("worldBoss_lang", key).value_or(""));
}

std::int64_t WorldBossView::diamonds() const {
  const RoleVo* role = roleInPlay(ctx());
  return role != nullptr ? role->golds : 0;
}

std::shared_ptr<engine::CheckBox> WorldBossView::box(int kind) const {
  return child<engine::CheckBox>(kind == 1 ? kAutoBox1 : kAutoBox2);
}

void WorldBossView::addButtons() {
  auto& tools = uiToolsOf(ctx());
  const ChildRef* buttons[] = {&kBossTab, &kRankTab, &kAttack, &kStrong, &kForge};
  for (int i = 0; i < 5; ++i) {
    // The position in the array fixes the number btnHandler receives: the boss tab is 1, the
    // ranking tab 2, the attack 3, the strong attack 4 and the forge 5. Reordering the array would
    // change what the buttons do.
    tools.initButtonEvent(*child<engine::Widget>(*buttons[i]),
                          [this, i](engine::Widget&, engine::TouchEventType) { btnHandler(i + 1); });
  }
  tools.initButtonEvent(*child<engine::Widget>(kHelp), [this](engine::Widget&, engine::TouchEventType) {
    sharedWidgets(ctx()).helpView().initInfo(kHelpPage);
  });
  tools.initButtonEvent(*child<engine::Widget>(kClose), [this](engine::Widget&, engine::TouchEventType) {
    modulesOf(ctx()).closeScreen(this);
  });
}

void WorldBossView::bindEvents() {
  EventSystem& events = WorldBossController::getInstance(ctx()).eventDispatcher;
  bindings_ += events.bind(WorldBossEventType::WORLD_BOSS_FIGHT_EFF, [this](int kind) { playEffect(kind); });
  bindings_ += events.bind(WorldBossEventType::WORLD_BOSS_FIGHT_BACK, [this] {
    // A refused attack brings no new record, so the stored one is drawn again to restart the
    // countdown, without a second label for the old hit.
    if (info) setInfo(*info, true);
  });
}

void WorldBossView::onEnter() {
  // Must be read before the root is made visible. A screen that was already showing keeps its
  // countdown and its attack state and sends no new request.
  const bool wasHidden = !root()->isVisible();
  root()->setVisible(true);
  UITools::showAnimate(*root());
  if (!wasHidden) return;
  // onExit stopped the countdown whose ticks would have cleared this, so an attack cut short by
  // hiding must not block the next one.
  starAtt = false;
  WorldBossController::getInstance(ctx()).request31000();
}

void WorldBossView::onExit() {
  bossImg_->stopAllActions();
  // The flinch from burst may be cut off halfway, which would leave the boss at a smaller scale.
  bossImg_->setScale(kBossScale);
  stopCountdown();
  // Drops the delayed request and effect of a finished round. The automatic attack runs on the
  // role image and is not stopped here, so it survives hiding the screen.
  root()->stopActionByTag(kRoundEndTag);
  root()->setVisible(false);
}

void WorldBossView::btnHandler(int button) {
  switch (button) {
    case 2:
      WorldBossController::getInstance(ctx()).openRankView();
      break;
    case 3:
      attackNow();
      break;
    case 4:
      strongAttack();
      break;
    case 5:
      EquipFireController::getInstance(ctx()).openSpecialView();
      break;
    default:
      break;
  }
}

// Takes over a record and starts the round from it. The old countdown must stop first, or two
// ticks would run and count two seconds at a time. A refused attack passes the stored record
// itself, with noHitLabel set.
void WorldBossView::setInfo(const WorldBossVo& record, bool noHitLabel) {
  stopCountdown();
  const RoleVo* role = roleInPlay(ctx());
  const bool autoShown = role != nullptr && role->vip_level >= kAutoVipLevel;
  for (const ChildRef& ref : {kAutoBox1, kAutoText1, kAutoBox2, kAutoText2})
    child<engine::Node>(ref)->setVisible(autoShown);
  info = record;
  // The time limit between labels applies while no attack is cooling down; during an attack the
  // new hit may show at once.
  const bool labelTooSoon = !starAtt && clockSecondsOf(ctx()) - time1 < kHitLabelSeconds;
  if (!noHitLabel && !labelTooSoon) showHitLabel(record);
  drawRecord(record);
  // The server's 0 stands for a full round, and passing it on would end the round at the first
  // tick.
  startCountdown(record.downTime == 0 ? kFullRound : record.downTime);
}

void WorldBossView::showHitLabel(const WorldBossVo& record) {
  // The hit is shown near the start of a round, while at most three seconds have passed, and when
  // it did damage; otherwise the record still carries an old hit.
  if (record.downTime < kFullRound - 3 || record.att_num <= 0) return;
  time1 = clockSecondsOf(ctx());
  const std::string amount = std::to_string(record.att_num);
  const int kind = record.att_type;
  const std::string word(textsOf(ctx()).entry("worldBoss_lang", "content5", kind).value_or(""));
  // Three forms for a hit of 350: kinds 2 to 4 show the word alone in purple, kinds 1, 5 and 6 the
  // word followed by "-350" in red, and other kinds just "-350" in red.
  if (kind == 2 || kind == 3 || kind == 4)
    flyLabel(kPurpleFont, word);
  else if (kind == 1 || kind == 5 || kind == 6)
    flyLabel(kRedFont, fillText("%s-%s", word, amount));
  else
    flyLabel(kRedFont, "-" + amount);
}

void WorldBossView::flyLabel(const std::string& font, const std::string& text) {
  auto label = engine::Label::create(directorOf(ctx()).metrics(), text, 30);
  // hitLabels finds the flying labels among the root's children by this name.
  label->setName(kHitLabelName);
  label->setBitmapFont(font);
  label->setTextColor(font == kRedFont ? engine::Color3{255, 60, 40} : engine::Color3{200, 80, 255});
  label->enableOutline({0, 0, 0}, 2);
  label->setScale(1.2f);
  label->setPosition(320, 790);
  root()->addChild(label, 5);
  // The label rises by 100 in one second and then removes itself, so labels of quick hits can
  // overlap and need no cleanup here.
  label->runAction(engine::sequenceOf(engine::moveBy(1, {0, 100}), engine::removeSelf()));
}

void WorldBossView::drawRecord(const WorldBossVo& record) {
  bossImg_->loadTexture("role/role" + std::to_string(record.bossJob) + ".png");
  bossImg_->setVisible(true);
  child<engine::Label>(kBossName)->setString(fillText(worldBossText("content1"), record.bossName));
  child<engine::Label>(kMyAtt)->setString(std::to_string(record.myAtt));
  child<engine::Label>(kFreeTimes)->setString(std::to_string(record.freeTimes));
  const std::string costFormat = worldBossText("content4");
  // The price gives way to another text while free attacks remain; the strong attack has no free
  // form and shows its price each time.
  child<engine::Label>(kCost1)->setString(record.freeTimes > 0 ? worldBossText("content6")
                                                               : fillText(costFormat, record.attGolds1));
  child<engine::Label>(kCost2)->setString(fillText(costFormat, record.attGolds2));
  int percent = 0;
  // Multiplied in 64 bits, because 30,000,000 times 100 exceeds the 32-bit range. Division rounds
  // down, so 1 of 3 gives 33 and 1 of 1000 gives 0. A missing or empty health value leaves the bar
  // at 0, and the result is capped at 100.
  if (record.bossHp > 0 && record.bossCurrentHp > 0)
    percent = static_cast<int>(
        std::min<std::int64_t>(100, static_cast<std::int64_t>(record.bossCurrentHp) * 100 / record.bossHp));
  child<engine::LoadingBar>(kHpBar)->setPercent(percent);
  // Rank 100 is still written out; 101 becomes "100+".
  child<engine::Label>(kMyRank)->setString(record.myRank > 100 ? "100+" : std::to_string(record.myRank));
}

void WorldBossView::showCooling() {
  countdown_->setFontSize(kCoolingSize);
  countdown_->setString(worldBossText("content8"));
}

void WorldBossView::showSeconds() {
  countdown_->setFontSize(kSecondsSize);
  countdown_->setString(std::to_string(d_));
}

// Starts the ticks of one round, the first after a second. It does not stop an earlier countdown,
// so the caller must have done that. The label starts with the cooling text when an attack was
// just made, else with the seconds.
void WorldBossView::startCountdown(int seconds) {
  d_ = seconds;
  c_ = kCoolingSteps;
  if (starAtt)
    showCooling();
  else
    showSeconds();
  auto tick = engine::repeatForever(
      engine::sequenceOf(engine::delayTime(1), engine::callFunc([this] { countdownTick(); })));
  // The tag has to be set before the action is moved into the label, or stopCountdown could not
  // find it.
  tick->setTag(kCountdownTag);
  countdown_->runAction(std::move(tick));
}

void WorldBossView::stopCountdown() {
  countdown_->stopActionByTag(kCountdownTag);
  countdown_->stopActionByTag(kPulseTag);
  // A pulse stopped halfway would leave the label enlarged.
  countdown_->setScale(1);
}

// One second of the round. From 3 the ticks bring d_ to 2, 1 and 0; at 0 the label is cleared, and
// after 1.2 more seconds the record is asked for and the plain effect plays. Ticks before that
// pulse the label and choose between the cooling text and the seconds.
void WorldBossView::countdownTick() {
  --d_;
  if (d_ <= 0) {
    countdown_->setString("");
    stopCountdown();
    auto roundEnd = engine::sequenceOf(engine::delayTime(kEchoSeconds), engine::callFunc([this] {
                                         WorldBossController::getInstance(ctx()).request31000();
                                         playEffect(1);
                                         countdown_->setFontSize(kSecondsSize);
                                         starAtt = false;
                                       }));
    // Runs on the root under its own tag, because stopCountdown ends the actions of the label and
    // must not end this one.
    roundEnd->setTag(kRoundEndTag);
    root()->runAction(std::move(roundEnd));
    return;
  }
  auto pulse = engine::sequenceOf(engine::scaleTo(0.3, 1.2f), engine::scaleTo(0.3, 1.0f));
  pulse->setTag(kPulseTag);
  countdown_->runAction(std::move(pulse));
  // Cooling lasts while c_ is above 1: with 5 steps, four ticks keep the cooling text and the
  // fifth shows the seconds and enables the buttons. During an automatic attack the second branch
  // is skipped, so the buttons stay off.
  if (starAtt && c_ > 1) {
    --c_;
    showCooling();
  } else if (autoKind_ == 0) {
    starAtt = false;
    showSeconds();
    setAttackButtons(true);
  }
}

void WorldBossView::setAttackButtons(bool enabled) {
  for (const auto& button : {attackBtn_, strongBtn_}) {
    button->setEnabled(enabled);
    button->setBright(enabled);
  }
}

void WorldBossView::attackNow() {
  if (!info) return;
  // A free attack needs no diamonds, so the balance counts just when none is left.
  if (info->freeTimes <= 0 && diamonds() < info->attGolds1) {
    messageOf(ctx()).showMsg(std::string(textsOf(ctx()).result("worldBoss_lang", "result", kNoDiamonds)));
    return;
  }
  if (starAtt || clockSecondsOf(ctx()) - time < kSameAttackSeconds) return;
  // A free attack starts without asking; a paid one waits for the confirmation.
  if (info->freeTimes > 0) {
    startAttack(1);
    return;
  }
  AlertOptions ask;
  ask.content = fillText(worldBossText("tips1"), info->attGolds1);
  ask.key = "world_boss1";
  ask.confirm = [this] {
    // Taken at the confirmation and not at the press, so the pause between two paid attacks starts
    // when the attack is sent.
    time = clockSecondsOf(ctx());
    startAttack(1);
  };
  alertOf(ctx()).showAlert(std::move(ask));
}

void WorldBossView::strongAttack() {
  if (!info) return;
  if (diamonds() < info->attGolds2) {
    messageOf(ctx()).showMsg(std::string(textsOf(ctx()).result("worldBoss_lang", "result", kNoDiamonds)));
    return;
  }
  // The strong attack keeps its own time, apart from that of the plain attack, while starAtt
  // blocks both.
  if (starAtt || clockSecondsOf(ctx()) - _time < kSameAttackSeconds) return;
  AlertOptions ask;
  ask.content = fillText(worldBossText("tips2"), info->attGolds2, "10%");
  ask.key = "world_boss2";
  ask.confirm = [this] {
    _time = clockSecondsOf(ctx());
    startAttack(2);
  };
  alertOf(ctx()).showAlert(std::move(ask));
}

// Sends the attack and leaves the screen waiting. The countdown stays stopped until setInfo runs
// again, either with the record asked for after a success or with the stored one after a refusal.
// As starAtt is set by then, that countdown opens with the cooling text.
void WorldBossView::startAttack(int kind) {
  UITools::btnShowCD(kind == 1 ? *attackBtn_ : *strongBtn_, 5);
  setAttackButtons(false);
  WorldBossController& controller = WorldBossController::getInstance(ctx());
  if (kind == 1)
    controller.request31003();
  else
    controller.request31004();
  countdown_->setString("");
  stopCountdown();
  starAtt = true;
}

void WorldBossView::tickBox(int kind, bool selected) {
  if (!selected) {
    setAutoFight(false, kind);
    return;
  }
  // The touch has already ticked the box; it is cleared at once, so that it stays empty unless the
  // player confirms.
  box(kind)->setSelected(false);
  // There is a single autoKind_ and a single repeating step, so the two kinds exclude each other.
  if (box(kind == 1 ? 2 : 1)->isSelected()) {
    messageOf(ctx()).showMsg(worldBossText("tips5"));
    return;
  }
  AlertOptions ask;
  ask.content = worldBossText(kind == 1 ? "tips3" : "tips4");
  ask.confirm = [this, kind] {
    box(kind)->setSelected(true);
    setAutoFight(true, kind);
  };
  alertOf(ctx()).showAlert(std::move(ask));
}

void WorldBossView::setAutoFight(bool on, int kind) {
  engine::Node& carrier = *child<engine::Node>(kRoleImg);
  // Stopped in both cases, so that switching on again cannot leave two repeating steps running.
  carrier.stopActionByTag(kAutoStepTag);
  if (!on) {
    autoKind_ = 0;
    starAtt = false;
    // The answer restarts the countdown, and with autoKind_ back at 0 its next tick enables the
    // attack buttons, unless that tick ends the round.
    WorldBossController::getInstance(ctx()).request31000();
    return;
  }
  autoKind_ = kind;
  starAtt = true;
  setAttackButtons(false);
  auto step = engine::repeatForever(
      engine::sequenceOf(engine::delayTime(kAutoStepSeconds), engine::callFunc([this] { autoStep(); })));
  step->setTag(kAutoStepTag);
  carrier.runAction(std::move(step));
}

// One step of the automatic attack. Without a record, or while the event is closed, it asks for
// the record instead of attacking, so attacks resume by themselves once a record with openTime 0
// has come.
void WorldBossView::autoStep() {
  WorldBossController& controller = WorldBossController::getInstance(ctx());
  if (!info) {
    controller.request31000();
    return;
  }
  const int cost = autoKind_ == 1 ? info->attGolds1 : info->attGolds2;
  // Checked before each attack, since earlier steps may have used up the diamonds. Both boxes are
  // cleared along with the loop, so they do not show an attack that has ended.
  if (diamonds() < cost) {
    box(1)->setSelected(false);
    box(2)->setSelected(false);
    setAutoFight(false, autoKind_);
    messageOf(ctx()).showMsg(std::string(textsOf(ctx()).result("worldBoss_lang", "result", kNoDiamonds)));
    return;
  }
  if (info->openTime != 0) {
    controller.request31000();
    return;
  }
  // Set again at each step, because the end of a round clears it.
  starAtt = true;
  countdown_->setString("");
  if (autoKind_ == 1)
    controller.request31003();
  else
    controller.request31004();
}

// Does not go through setAutoFight, which would send a request. Stopping the root's actions also
// drops the delayed requests and the bursts still to come.
void WorldBossView::stopAutoFightAtLogout() {
  child<engine::Node>(kRoleImg)->stopActionByTag(kAutoStepTag);
  box(1)->setSelected(false);
  box(2)->setSelected(false);
  autoKind_ = 0;
  starAtt = false;
  stopCountdown();
  root()->stopAllActions();
  setAttackButtons(true);
}

// Plays one hit effect over the boss and makes the boss flinch; the flinch comes even if the
// effect could not be made.
void WorldBossView::burst(double frameSeconds, float scale, engine::Vec2 at) {
  const std::string sheet = "skilleffect" + std::to_string(job_);
  // The end callback is handed over before the sprite exists, so it reads the sprite from this
  // shared holder. The weak pointer keeps the callback from owning the sprite that it removes.
  auto holder = std::make_shared<std::weak_ptr<engine::Sprite>>();
  auto effect = uiToolsOf(ctx()).createAnimate(
      sheet, sheet + "_0", 2, 8,
      [holder] {
        if (auto sprite = holder->lock()) sprite->removeFromParent();
      },
      frameSeconds);
  if (effect) {
    *holder = effect;
    effect->setName(kEffectName);
    effect->setScale(scale);
    effect->setPosition(at);
    root()->addChild(effect, kEffectDepth);
  }
  // Shrinks the boss from 0.6 to 0.48 and back, 0.08 seconds each way.
  bossImg_->runAction(
      engine::sequenceOf(engine::scaleTo(0.08, kBossScale * 0.8f), engine::scaleTo(0.08, kBossScale)));
}

// Kind 2 is a chain of bursts, any other kind a single one. The random values are drawn now and
// stored in the steps, and the delays add up because the steps run one after another.
void WorldBossView::playEffect(int kind) {
  if (kind != 2) {
    burst(0.08, 3, {320, 656});
    return;
  }
  const int bursts = randomIntOf(ctx(), 4, 5);
  std::vector<engine::ActionPtr> steps;
  for (int i = 0; i < bursts; ++i) {
    // A draw of 4 waits 0.2 seconds after the step before it.
    steps.push_back(engine::delayTime(0.05 * randomIntOf(ctx(), 2, 10)));
    if (i == 0) {
      steps.push_back(engine::callFunc([this] { burst(0.04, 3, {320, 630}); }));
      continue;
    }
    // A draw of 250 gives scale 1.75, so the later bursts are smaller than the first, which has
    // scale 3 and a fixed place.
    const float scale = 2.0f - static_cast<float>(randomIntOf(ctx(), 0, 1000)) / 1000.0f;
    const engine::Vec2 at{static_cast<float>(320 + randomIntOf(ctx(), -190, 190)),
                          static_cast<float>(630 + randomIntOf(ctx(), -150, 280))};
    steps.push_back(engine::callFunc([this, scale, at] { burst(0.04, scale, at); }));
  }
  auto chain = engine::sequence(std::move(steps));
  chain->setTag(kBurstsTag);
  root()->runAction(std::move(chain));
  // The automatic attack can bring this effect while the screen is hidden, and the whole scene
  // must not shake then.
  if (isShown()) mainSceneOf(ctx()).shake(2);
}

std::string WorldBossView::countdownText() const { return countdown_->text(); }
float WorldBossView::countdownFontSize() const { return countdown_->fontSize(); }

std::string WorldBossView::text(const ChildRef& ref) const { return child<engine::Label>(ref)->text(); }

int WorldBossView::hpPercent() const {
  return static_cast<int>(child<engine::LoadingBar>(kHpBar)->percent());
}

bool WorldBossView::attackButtonsEnabled() const {
  return attackBtn_->isEnabled() && strongBtn_->isEnabled();
}

// One box is enough to look at, since setInfo shows or hides all four parts together.
bool WorldBossView::autoBoxesShown() const { return box(1)->isVisible(); }

bool WorldBossView::autoBoxTicked(int kind) const { return box(kind)->isSelected(); }

std::vector<std::string> WorldBossView::hitLabels() const {
  std::vector<std::string> labels;
  for (const auto& node : root()->children()) {
    if (node->name() != kHitLabelName) continue;
    if (auto label = std::dynamic_pointer_cast<engine::Label>(node)) labels.push_back(label->text());
  }
  return labels;
}

// Counts by name among the root's children; a finished effect has removed itself and no longer
// counts.
int WorldBossView::effectsPlaying() const {
  return static_cast<int>(
      std::count_if(root()->children().begin(), root()->children().end(),
                    [](const engine::NodePtr& node) { return node->name() == kEffectName; }));
}

}  // namespace client
