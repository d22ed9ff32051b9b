/*
 * Runs the hang-up fight as a loop: a countdown ends in a request to the fight controller, doFight
 * slides the report's fighters in and has it played, and playResultEffect writes the rewards and
 * leads to the next countdown. The timers are actions on the root node, and a new stage stops the
 * old ones first, so two never compete. The loop does not hang on the window being open: onExit
 * leaves the countdown in place, and onShow merely gates some effects. interval holds the
 * countdown's remaining seconds, time the moment the last report came in.
 */
#include "client/modules/fight/FightView.h"

#include <algorithm>
#include <cmath>

#include "client/ContextPlatform.h"
#include "client/config/Config.h"
#include "client/core/Runner.h"
#include "client/core/event/EventSystem.h"
#include "client/language/RebirthLevelText.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/copy/CopyController.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/purgatory/PurgatoryController.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/ColorUtils.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "support/Console.h"

namespace client {
namespace {

constexpr int kRunnerPriority = 3;
// Resting points by place in the report: fighter i of a side takes slot i.
constexpr engine::Vec2 kAttackSlots[] = {{41, 1028}, {44, 903}, {44, 779}};
constexpr engine::Vec2 kDefenseSlots[] = {{526, 1028}, {529, 903}, {529, 779}};
// Used in place of the defender slots for a boss, which slideIn draws at 1.25 times the size; the
// rows lie 140 apart here, against about 124.
constexpr engine::Vec2 kBossSlots[] = {{505, 1010}, {505, 870}, {505, 730}};
constexpr const char* kBannerImage = "fight/res/find_font.png";
// Chest -> the key item that opens it.
constexpr std::pair<int, int> kChestKeys[] = {{10201, 10102}, {10202, 10103}, {10203, 10104}};

std::string rich(int palette, const std::string& text) { return ColorUtils::formatRichText(palette, text); }

// One of the two strips of floor that scroll under the fighters: the ground art, or where the
// resources hold none, a drawn floor (earth, a light edge at the back, furrows across it and
// seams along it) whose movement still reads.
engine::NodePtr floorStrip(ClientContext& ctx) {
  constexpr const char* kArt = "fight/runbg.jpg";
  // The width must match the 1000 by which the constructor and Update set the two strips apart, or
  // a gap or overlap would show.
  constexpr float kWidth = 1000, kHeight = 250;
  if (resourcesOf(ctx).imageSize(kArt)) {
    auto art = engine::Sprite::create(resourcesOf(ctx), kArt);
    art->setAnchorPoint({0, 0});
    art->setContentSize({kWidth, kHeight});
    return art;
  }
  auto band = [](engine::Color3 color, float x, float y, float width, float height) {
    auto panel = engine::Panel::create();
    panel->setBackgroundColor(color);
    panel->setAnchorPoint({0, 0});
    panel->setContentSize({width, height});
    panel->setPosition(x, y);
    return panel;
  };
  auto strip = band({78, 66, 46}, 0, 0, kWidth, kHeight);
  strip->setName("floor");
  for (float y : {40.0f, 95.0f, 150.0f, 200.0f}) strip->addChild(band({66, 56, 38}, 0, y, kWidth, 3));
  // The seams stand at 60, 185 and so on up to 935. The next strip's first falls at 1060, again
  // 125 further, so the pattern runs on across the join.
  for (float x = 60; x < kWidth; x += 125) strip->addChild(band({60, 50, 34}, x, 0, 4, kHeight));
  strip->addChild(band({122, 106, 74}, 0, kHeight - 8, kWidth, 8));
  return strip;
}

}  // namespace

// The avatars, the log and utils_ have to exist before readyToFight and onExit, which use them
// without a check. The window therefore starts hidden with its first countdown already set going.
FightView::FightView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  addToUiGroup(loadLayout(kLayout));
  banner_ = child<engine::ImageView>(kBanner);
  number_ = child<engine::Label>(kNumber);
  mapName_ = child<engine::Label>(kMapName);
  title_ = child<engine::Label>(kTitle);
  vs_ = child<engine::Node>(kVs);
  countNode_ = child<engine::Node>(kCountNode);
  logPanel_ = child<engine::Node>(kLogPanel);
  sumPanel_ = child<engine::Node>(kSumPanel);
  groundNode_ = child<engine::Node>(kGround);
  clip_ = child<engine::Node>(kClip);
  log_ = std::make_unique<FightLog>(ctx, logPanel_);

  if (auto ground = groundNode_) {
    for (float x : {0.0f, 1000.0f}) {
      engine::NodePtr copy = floorStrip(ctx);
      copy->setPosition(x, 25);
      ground->addChild(copy);
      ground_.push_back(copy);
    }
  }
  // Three per side, matching the slot tables and the fixed loops over both rows.
  for (int i = 0; i < 3; ++i) {
    attack_.push_back(std::make_unique<FightAvatar>(ctx, 1, *root(), 2));
    defense_.push_back(std::make_unique<FightAvatar>(ctx, 2, *root(), 2));
  }
  utils_ = std::make_unique<FightReportUtils>(ctx);
  if (banner_) banner_->setVisible(false);
  if (number_) number_->setVisible(false);
  addEvents();
  setSceneName();
  readyToFight();
  onExit();
}

// The runner is handed a bare pointer to this object, so it must be taken out before the object
// goes.
FightView::~FightView() { runnerOf(ctx()).RemoveRunObj(this); }

// A missing key gives an empty string.
std::string FightView::fightText(const char* key) const {
  return std::string(textsOf(ctx()).text("fight_lang", key).value_or(""));
}

std::string FightView::mapName() const { return mapName_ ? mapName_->text() : ""; }
std::string FightView::nextFightTitle() const { return title_ ? title_->text() : ""; }

// Without a map set, takes the role's scene and keeps it until setCopyById or clearLabel changes
// it. When no scene is found, the former name and interval stay as they are.
void FightView::setSceneName() {
  const RoleVo* roles = roleInPlay(ctx());
  if (!map_id && roles != nullptr) map_id = roles->scene_id;
  const auto scene = map_id ? configOf(ctx()).Scene().find(*map_id) : std::nullopt;
  if (!scene) return;
  if (mapName_) mapName_->setString(scene->name);
  rad_level = (scene->lv_down + scene->lv_up) / 2.0;
  // Levels 100 to 300 have the middle 200, which gives 2 + 14 = 16 seconds per fight.
  fight_interval = static_cast<int>(std::floor(rad_level / 100)) + 14;
}

void FightView::setCopyById(int mapId) {
  map_id = mapId;
  setSceneName();
}

// The order matters: interval is written into the first countdown line at once, and hideComponent
// stops the root's actions, so it has to run before the countdown starts.
void FightView::readyToFight(std::optional<int> wait) {
  interval = wait.value_or(5);
  hideComponent();
  downTimeCount(2);
}

// Returns both rows to the idle state: the first attacker alone stays visible, at the idle point
// and with the role's head. Stopping the root's actions also ends a running countdown or a pending
// playReport.
void FightView::hideComponent() {
  root()->stopAllActions();
  const RoleVo* roles = roleInPlay(ctx());
  // Without a role the head of job 1 is shown.
  const int job = roles != nullptr ? roles->job : 1;
  attack_[0]->setTexture("icon/head/role/srole" + std::to_string(job) + ".png");
  for (int i = 0; i < 3; ++i) {
    for (FightAvatar* avatar :
         {attack_[static_cast<std::size_t>(i)].get(), defense_[static_cast<std::size_t>(i)].get()}) {
      avatar->hideInfo();
      avatar->setVisible(avatar == attack_[0].get());
      avatar->stopAllActions();
      avatar->setPosition(kIdlePoint);
      avatar->setScale(1);
      avatar->root().setColor(engine::kWhite);
      avatar->clearBuffers();
      avatar->showParticle(false);
    }
  }
}

// The seconds are added only above zero: 5 gives the words and (5), 0 the words alone.
std::string FightView::countdownText(int kind) const {
  const std::string words = rich(7, fightText(kind == 1 ? "content6" : "content15"));
  if (interval <= 0) return words;
  return words + rich(5, "(" + std::to_string(interval) + ")");
}

// Starts a one-second countdown from interval, replacing the one before. From 2 the ticks show 1
// and 0, and the third sends the request.
void FightView::downTimeCount(int kind) {
  countKind_ = kind;
  if (vs_) vs_->setVisible(false);
  root()->stopAllActions();
  t0_ = clockSecondsOf(ctx());
  addFightText(countdownText(kind));
  root()->runAction(engine::repeatForever(engine::sequenceOf(
      engine::delayTime(1), engine::callFunc([this, kind] {
        // Skips a tick that comes too soon after the last counted one, so ticks bunched together
        // after a stall do not take several seconds off at once.
        if (clockSecondsOf(ctx()) - t0_ < 0.8) return;
        if (interval < 1) {
          root()->stopAllActions();
          if (banner_) banner_->setVisible(false);
          if (number_) number_->setVisible(false);
          // Halts the scrolling floor, which Update moves only while this is set.
          onRun = false;
          FightController::getInstance(ctx()).request20001();
          return;
        }
        t0_ = clockSecondsOf(ctx());
        --interval;
        setLastText(kind);
        if (number_) number_->setString(std::to_string(interval));
        if (onShow) {
          if (banner_)
            banner_->runAction(engine::sequenceOf(engine::scaleTo(0.2, 1.2f), engine::scaleTo(0.2, 1.0f)));
          // A function, so that each of the two hops gets action objects of its own.
          auto hop = [] {
            return engine::sequenceOf(engine::moveTo(0.2, {kIdlePoint.x, kIdlePoint.y + 20}),
                                      engine::moveTo(0.15, kIdlePoint));
          };
          attack_[0]->runAction(engine::sequenceOf(hop(), engine::delayTime(0.2), hop()));
        }
      }))));
  if (banner_) banner_->setVisible(true);
  if (number_) {
    number_->setVisible(true);
    number_->setString(std::to_string(interval));
  }
  onRun = true;
}

// Rewrites the last log line, so the countdown does not add a line each second.
void FightView::setLastText(int kind) { log_->setLastText(countdownText(kind)); }

void FightView::addFightText(const std::string& text) { log_->addFightText(text); }

// Takes over a new report. Stopping the root's actions first ends a countdown still running, which
// would otherwise send another request.
void FightView::doFight(const FightReport& fight) {
  rate = fight.rate;
  foughtOnce_ = true;
  root()->stopAllActions();
  sumRate();
  if (banner_) banner_->loadTexture(kBannerImage);
  if (vs_) vs_->setVisible(true);
  if (title_) title_->setString("");
  // checkTime measures from here how much of the fight interval the playback has used.
  time = clockSecondsOf(ctx());
  // Kept as a copy because slideIn, playResult and writeRewardLines read it, partly long after
  // this call returns.
  report = fight;
  FightReportUtils::AvatarRow attackers, defenders;
  for (int i = 0; i < 3; ++i) {
    attackers.push_back(attack_[static_cast<std::size_t>(i)].get());
    defenders.push_back(defense_[static_cast<std::size_t>(i)].get());
  }
  utils_->analysisReport(
      report.attackers, report.defensers, report.rewards, report.reports, {attackers, defenders},
      // The heads are stand-ins, so the names tell the fighters apart.
      [this] { playResultEffect(); }, true, true, [this](const std::string& line) { addFightText(line); },
      [this] { KillAnimate(); });
  slideIn();
  addFightText(" ");
  // The one-second wait leaves time for the 0.4-second slide before playback begins.
  root()->runAction(engine::sequenceOf(engine::delayTime(1), engine::callFunc([this] {
                                         if (banner_) banner_->setVisible(false);
                                         if (number_) number_->setVisible(false);
                                         utils_->playReport();
                                       })));
}

// Moves in as many avatars as the report has fighters, up to three a side; the others stay hidden
// or idle. A health bar is switched on only when its avatar has reached its slot.
void FightView::slideIn() {
  for (std::size_t i = 0; i < 3; ++i) {
    if (i < report.attackers.size()) {
      FightAvatar* avatar = attack_[i].get();
      avatar->setDefaultPos(kAttackSlots[i]);
      avatar->setPosition(kIdlePoint);
      avatar->runAction(engine::sequenceOf(engine::moveTo(0.4, kAttackSlots[i]),
                                           engine::callFunc([avatar] { avatar->setBarVisible(true); })));
    }
    if (i < report.defensers.size()) {
      FightAvatar* avatar = defense_[i].get();
      const FighterVo& d = report.defensers[i];
      // The type is tested first, so only a monster's mid is looked up.
      const bool boss = d.type == kFighterMonster && configOf(ctx()).Mon().isBoss(d.mid);
      avatar->showParticle(boss);
      avatar->setScale(boss ? 1.25f : 1.0f);
      const engine::Vec2 slot = boss ? kBossSlots[i] : kDefenseSlots[i];
      avatar->setDefaultPos(slot);
      avatar->setPosition(kIdlePoint);
      avatar->runAction(engine::sequenceOf(engine::moveTo(0.4, slot),
                                           engine::callFunc([avatar] { avatar->setBarVisible(true); })));
    }
  }
}

// Called when the report has been played: tells the other modules, shows the result and writes the
// log lines at once, then waits a second before the next countdown.
void FightView::playResultEffect() {
  root()->stopAllActions();
  globalEventsOf(ctx()).fire(GlobalEventType::HANG_UP_FIGHT_END);
  CopyController::getInstance(ctx()).refreshCopy();
  PurgatoryController::getInstance(ctx()).refreshCopy();
  FightController::getInstance(ctx()).refreshCopy();
  playResult();
  if (sumShown()) showSum();
  writeRewardLines();
  addFightText(" ");
  root()->runAction(engine::sequenceOf(engine::delayTime(1), engine::callFunc([this] {
                                         // Has to come before checkTime, as it would stop the
                                         // countdown that checkTime starts.
                                         hideComponent();
                                         checkTime();
                                       })));
}

void FightView::playResult() {
  // Done before the early return, so the particles also stop while the window is hidden.
  for (auto& avatar : defense_) avatar->showParticle(false);
  if (!onShow || !countNode_) return;
  const bool won = report.rewards.result == 1;
  auto stamp =
      engine::Sprite::create(resourcesOf(ctx()), won ? "fight/res/win_font.png" : "fight/res/fail_font.png");
  stamp->setName("resultStamp");
  stamp->setArtLook(engine::captionLook(won ? "胜 利" : "失 败"));
  stamp->setContentSize({240, 90});
  stamp->setPosition(0, 130);
  countNode_->addChild(stamp, 5);
  // A win shrinks from double size and a loss drops from 130 to 0; both stamps remove themselves
  // after 0.6 seconds.
  if (won) {
    stamp->setScale(2);
    stamp->runAction(engine::sequenceOf(engine::scaleTo(0.6, 1.0f), engine::removeSelf()));
  } else {
    stamp->runAction(engine::sequenceOf(engine::moveTo(0.6, {0, 0}), engine::removeSelf()));
  }
}

// Logs the outcome from the stored report. A loss gets a single line, whose text depends on
// whether the fight reached round 30; a win lists experience, coins, goods and sold items, and
// fires GET_REWARD.
void FightView::writeRewardLines() {
  const FightRewards& r = report.rewards;
  if (r.result == 0) {
    addFightText(rich(8, fightText(r.round >= 30 ? "content76" : "content13")));
    return;
  }
  addFightText(rich(5, fightText("content12")));
  addFightText(rich(9, fillText(fightText("content3"), r.exps)));
  addFightText(rich(4, fillText(fightText("content4"), r.coins)));
  globalEventsOf(ctx()).fire(GlobalEventType::GET_REWARD, HangUpReward{r.exps, r.coins});
  const auto& goods = configOf(ctx()).Goods();
  const RebirthWords words = rebirthWords(textsOf(ctx()));
  // An id without a config row is shown as its number; equipment gets its level text in front of
  // the name.
  auto itemName = [&](int id) {
    const config::Goods* row = goods.row(id);
    if (row == nullptr) return rich(7, std::to_string(id));
    std::string name = row->goods_name;
    if (goods.isEquip(id)) name = itemLevelText(row->lv, words) + " " + name;
    return rich(row->color + 1, name);
  };
  // One piece gets no count: 1 gives nothing, 3 gives x3.
  auto count = [](int n, const char* x = "x") {
    return n > 1 ? rich(7, x + std::to_string(n)) : std::string();
  };
  for (const RewardGoods& g : r.goods) {
    const auto chest =
        std::find_if(std::begin(kChestKeys), std::end(kChestKeys), [&](auto p) { return p.first == g.id; });
    if (chest == std::end(kChestKeys)) {
      addFightText(rich(7, fightText("content14")) + itemName(g.id) + count(g.num));
      continue;
    }
    std::string line = rich(7, "鸿运当头，发现") + itemName(g.id) + count(g.num);
    // A chest with a positive oid was opened: with id 10202 and num 2 the first line names two of
    // key 10103 as used, the second what was found. Otherwise one line says the key was lacking.
    if (g.oid > 0) {
      addFightText(line + rich(7, "消耗") + itemName(chest->second) + count(g.num));
      addFightText(rich(7, fightText("content14")) + itemName(g.oid) + count(g.onum));
    } else {
      addFightText(line + rich(7, "没有") + itemName(chest->second) + rich(7, "，遗憾的离开了"));
    }
  }
  for (const SellGoods& s : r.sellgoods) {
    addFightText(rich(7, fightText("content71")) + itemName(s.id) + count(s.num, "x ") + rich(7, "，获得") +
                 rich(12, std::to_string(s.coins)) + rich(7, fightText("content72")));
  }
  // The bag is asked for again only if goods came in.
  if (!r.goods.empty()) BagController::getInstance(ctx()).request15001(2);
}

// Fills the rest of the fight interval, kept between min_interval and max_interval. With an
// interval of 16 and 9.3 seconds gone, 6.7 are left, which rounds up to 7 if the limits allow it.
void FightView::checkTime() {
  const double left = fight_interval - (clockSecondsOf(ctx()) - time);
  if (left > max_interval)
    interval = max_interval;
  else if (left < min_interval)
    interval = min_interval;
  else
    interval = static_cast<int>(std::ceil(left));
  downTimeCount(1);
}

// With both arguments, kinds 1, 98, 99 and 100 set a title and banner for the coming fight, and
// another kind reads the name as a map id. With either missing, the scene's name is refreshed.
void FightView::onEnter(const std::optional<std::string>& name, std::optional<int> kind) {
  root()->setVisible(true);
  setVisible(true);
  onShow = true;
  utils_->onShow = true;
  runnerOf(ctx()).AddRunObj(this, kRunnerPriority);
  if (name && kind) {
    const int k = *kind;
    std::string title;
    const char* banner = nullptr;
    if (k == 1) {
      // For this kind the name carries a scene id; if no scene has it, the text itself is shown.
      const auto scene = configOf(ctx()).Scene().find(std::atoi(name->c_str()));
      title = fillText(fightText("content7"), scene ? scene->name : *name, fightText("content8"));
      banner = "fight/res/find_font2.png";
    } else if (k == 98 || k == 99) {
      title = fillText(fightText("content11"), *name);
      banner = k == 98 ? "fight/res/find_font2.png" : "fight/res/find_font3.png";
    } else if (k == 100) {
      title = fightText("content79");
      banner = "fight/res/find_font4.png";
    } else {
      setCopyById(std::atoi(name->c_str()));
      return;
    }
    if (title_) title_->setString(title);
    if (banner_) banner_->loadTexture(banner);
    if (boss_node) {
      boss_node->stopAllActions();
      boss_node->setVisible(false);
    }
    return;
  }
  setSceneName();
}

// Hides the window and takes it off the runner, so the floor stands still. The root's actions are
// not stopped here.
void FightView::onExit() {
  root()->setVisible(false);
  onShow = false;
  utils_->onShow = false;
  runnerOf(ctx()).RemoveRunObj(this);
  if (role_sp) {
    role_sp->removeFromParent();
    role_sp.reset();
  }
}

// Switches the log and three buttons, not the root, which onEnter and onExit handle themselves.
void FightView::setVisible(bool visible) {
  for (const ChildRef& ref : {kLogPanel, kFastBtn, kSetBtn, kChatBtn})
    child<engine::Node>(ref)->setVisible(visible);
}

// Drops the fight under way along with the root's timers, so a new countdown or report has to
// start the loop again. Resetting map_id makes the next setSceneName use the role's scene.
void FightView::clearLabel() {
  hideComponent();
  utils_->forceStop();
  log_->clear();
  map_id.reset();
}

// Moves the floor 1.5 to the left per call, whatever time has passed.
void FightView::Update(double, double) {
  if (!onRun || ground_.size() != 2) return;
  for (std::size_t i = 0; i < 2; ++i) {
    // The strip is placed relative to the other one, so an overshoot leaves no gap: at -1000.5
    // with the other at -0.5, it goes to 999.5.
    if (ground_[i]->position().x <= -1000) ground_[i]->setPositionX(ground_[1 - i]->position().x + 1000);
  }
  for (auto& copy : ground_) copy->setPosition(copy->position().x - 1.5f, 25);
}

}  // namespace client
