/*
 * Plays a fight report as timed movements of the avatars. analysisReport must come first: it
 * copies the report and fills the tables, keyed by fighterKey, that later steps look fighters up
 * in. playReport then starts a chain: runNext picks an action, playAction, dash and strike move
 * the actor, and playDefenseEffect shows the reactions. One reaction carries the completion that
 * leads back to runNext; if none did, playback would stall, and if two did, it would advance
 * twice. Update runs beside the chain and lets the white bars sink after the real ones.
 */
#include "client/modules/fight/FightReportUtils.h"

#include <algorithm>
#include <cmath>

#include "client/ContextPlatform.h"
#include "client/common/AudioManager.h"
#include "client/config/Config.h"
#include "client/core/Runner.h"
#include "client/core/display/Display.h"
#include "client/core/scene/MainScene.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/RichTextMarkup.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"

namespace client {
namespace {

constexpr const char* kRedFont = "fnt/redfont.fnt";
constexpr const char* kGreenFont = "fnt/greenfont.fnt";
constexpr const char* kBlueFont = "fnt/bluefont.fnt";
constexpr const char* kPurpleFont = "fnt/perplefont.fnt";
constexpr const char* kHitSound = "sounds/beattack.mp3";
// Marks a target's reaction, so that a new hit can stop the one still running.
constexpr int kReactionTag = 6102;
constexpr int kRunnerPriority = 3;
// The colour of fighters without HP, used when they are bound and when they fall.
constexpr engine::Color3 kGrey{80, 80, 80};

std::string rich(int palette, const std::string& text) { return ColorUtils::formatRichText(palette, text); }

// Shifts a position sideways only; the height stays that of the home place.
engine::Vec2 alongX(engine::Vec2 home, double dx) { return {home.x + static_cast<float>(dx), home.y}; }

}  // namespace

// Decides which hits of a combo carry the crit word. For 100, 120 and 150 the limit is 150, so
// only the last one does. For 100, 120 and 140 all three are below the limit, and when exactly
// three hits are below it every hit of the combo shows the word. An index past the end gives
// false.
bool comboHitShowsCrit(const std::vector<std::int32_t>& hits, std::size_t index) {
  if (index >= hits.size()) return false;
  // 64 bits wide, because doubling or tripling a large 32-bit amount could overflow.
  const std::int64_t smallest = *std::min_element(hits.begin(), hits.end());
  // "1.5 times the smallest" compared in whole numbers: 2 × amount against 3 × smallest.
  const auto below = std::count_if(hits.begin(), hits.end(), [&](std::int32_t h) {
    return 2 * static_cast<std::int64_t>(h) < 3 * smallest;
  });
  return 2 * static_cast<std::int64_t>(hits[index]) >= 3 * smallest || below == 3;
}

// A fighter struck by an action, with its avatar already looked up so that the later steps need
// not search again.
struct FightReportUtils::Target {
  std::string key;
  FightAvatar* avatar = nullptr;
  FightVo entry;
};

// One action being played.
struct FightReportUtils::Run {
  FightVo attack;
  std::string actorKey;
  FightAvatar* actor = nullptr;
  // Where the actor stood when the action began; each dash starts from here and returns here.
  engine::Vec2 p;
  std::vector<Target> targets;
  // Some target answers with a counter. The actor then stays forward after its last strike, and
  // completion brings it home.
  bool countered = false;
  bool combo = false;
  // The number of dashes: the count of damage amounts on the first target in a combo, otherwise 1.
  int hits = 1;
  // The mirrored action of a counter: its reaction carries the countered action's completion.
  std::shared_ptr<Run> countered_action;
};

// The two nodes carry timed actions. They give delays a place to run that does not depend on any
// one avatar.
FightReportUtils::FightReportUtils(ClientContext& ctx) : ctx_(ctx) {
  root_ = engine::Node::create();
  root_->setName("fightReportRoot");
  temp_node_ = engine::Node::create();
  temp_node_->setName("fightReportTemp");
  displayOf(ctx).UI_GROUP().addChild(root_);
  displayOf(ctx).UI_GROUP().addChild(temp_node_);
}

// Actions already running on the avatars are not stopped here, as the avatars are not children of
// these nodes. Their callbacks do nothing afterwards because guarded wraps them.
FightReportUtils::~FightReportUtils() {
  runnerOf(ctx_).RemoveRunObj(this);
  root_->removeFromParent();
  temp_node_->removeFromParent();
}

// Wraps a callback so that it does nothing once this object is gone or another report has been
// loaded. Every delayed step that touches the playback state has to go through it.
std::function<void()> FightReportUtils::guarded(std::function<void()> fn) {
  support::LifetimeGuard::Watch life = life_.watch();
  const std::uint64_t generation = generation_;
  return [this, life, generation, fn = std::move(fn)] {
    // The lifetime is tested first: generation_ is a member and may not be read after destruction.
    if (!life || generation != generation_) return;
    fn();
  };
}

std::string FightReportUtils::text(const char* key) const {
  return std::string(textsOf(ctx_).text("fight_lang", key).value_or(""));
}

void FightReportUtils::analysisReport(const std::vector<FighterVo>& attackersIn,
                                      const std::vector<FighterVo>& defensersIn,
                                      const FightRewards& rewardsIn,
                                      const std::vector<FightAction>& reportsIn,
                                      std::pair<AvatarRow, AvatarRow> avatars, std::function<void()> onEnd,
                                      bool showName, bool keepBars, TextHook showStr,
                                      std::function<void()> killEffect) {
  // Cuts off the callbacks still pending from the previous report, which hold the old generation
  // and would otherwise advance the new one.
  ++generation_;
  attackers = attackersIn;
  defensers = defensersIn;
  rewards = rewardsIn;
  reports = reportsIn;
  callback_ = std::move(onEnd);
  showStr_ = std::move(showStr);
  killEffect_ = std::move(killEffect);
  force_stop = false;
  normal_mon = true;
  playing_ = false;
  next_ = 0;
  // A table of the last report would let its fighters answer for this one's.
  fighter_info.clear();
  fighter_list.clear();
  name_list.clear();
  percent_list.clear();

  const auto& config = configOf(ctx_);
  // One player, pet or boss among the defenders is enough to rule out the random finisher.
  for (const FighterVo& d : defensers) {
    if (d.type != kFighterMonster || config.Mon().isBoss(d.mid)) normal_mon = false;
  }
  // Only places that exist in both rows are used. A fighter beyond them gets no avatar and no
  // table entry, so runNext skips its actions and leaves it out of the targets.
  const std::size_t places = std::min(avatars.first.size(), avatars.second.size());
  for (std::size_t i = 0; i < places; ++i) {
    if (avatars.first[i] == nullptr || avatars.second[i] == nullptr) continue;
    if (i >= attackers.size())
      avatars.first[i]->setVisible(false);
    else
      bindFighter(attackers[i], *avatars.first[i], showName, keepBars);
  }
  for (std::size_t i = 0; i < places; ++i) {
    if (avatars.second[i] == nullptr) continue;
    if (i >= defensers.size())
      avatars.second[i]->setVisible(false);
    else
      bindFighter(defensers[i], *avatars.second[i], showName, keepBars);
  }
  if (showStr_) {
    for (std::size_t i = 0; i < std::min(places, defensers.size()); ++i) showStr_(introduction(defensers[i]));
  }
}

// Enters one fighter into all the tables under the same key. The key holds identity and maximum
// HP, so two fighters equal in both share one entry and the one bound later, a defender after an
// attacker, takes it.
void FightReportUtils::bindFighter(const FighterVo& fighter, FightAvatar& avatar, bool showName,
                                   bool keepBars) {
  const std::string key = fighterKey(fighter);
  fighter_info[key] = fighter;
  fighter_list[key] = &avatar;
  name_list[key] = fighter.name;
  const double percent = percentOf(fighter.hp, fighter.hp_max);
  // The first value is the current percentage, the second the white bar's trailing one. They start
  // equal, so nothing sinks before the first hit.
  percent_list[key] = {percent, percent};
  avatar.setVo(fighter, showName);
  avatar.root().setColor(fighter.hp > 0 ? engine::kWhite : kGrey);
  if (!keepBars) avatar.setBarVisible(true);
}

// Builds the log line that presents a defender. A boss has its own wording; a player or pet with
// turn 2 and level 50 reads "2转50级"; everyone else, including a player with turn 0, gets the plain
// level.
std::string FightReportUtils::introduction(const FighterVo& d) const {
  std::string head;
  if (d.type == kFighterMonster && configOf(ctx_).Mon().isBoss(d.mid)) {
    head = fillText(text("content73"), d.turn_lv);
  } else if ((d.type == kFighterPlayer || d.type == kFighterPet) && d.turn > 0) {
    head = fillText(text("content0"), std::to_string(d.turn) + "转" + std::to_string(d.turn_lv) + "级");
  } else {
    head = fillText(text("content1"), d.turn_lv);
  }
  return rich(7, head) + rich(3, escapeMarkup(d.name)) + rich(7, fillText(text("content2"), d.hp_max));
}

// Registers for Update before the first action, so the white bars can already follow it.
void FightReportUtils::playReport() {
  runnerOf(ctx_).AddRunObj(this, kRunnerPriority);
  playing_ = true;
  runNext();
}

// Starts the next action that can be played and returns; the action's completion calls this again.
// Actions of unknown fighters are passed over in the same loop without any delay.
void FightReportUtils::runNext() {
  while (true) {
    if (next_ >= reports.size()) {
      playing_ = false;
      // A forced stop that is still set when the last action ends suppresses onEnd.
      if (!force_stop) {
        runnerOf(ctx_).RemoveRunObj(this);
        if (callback_) {
          // Called through a copy, since the callback may load another report, which replaces
          // callback_ while it is running.
          auto onEnd = callback_;
          onEnd();
        }
      }
      return;
    }
    // The stop takes effect between actions: the action under way plays to its end, and the
    // request is used up here.
    if (force_stop) {
      force_stop = false;
      playing_ = false;
      return;
    }
    const FightAction& action = reports[next_++];
    const std::string actorKey = fighterKey(action.attack);
    auto actor = fighter_list.find(actorKey);
    if (actor == fighter_list.end()) continue;  // not one of this report's fighters
    setBarValue(action.attack);
    // The finisher replaces the rest of the playback, so this action is not animated and the chain
    // is not continued.
    if (finisherTakesOver(actorKey)) return;
    setCurrent(action.attack);

    auto run = std::make_shared<Run>();
    run->attack = action.attack;
    run->actorKey = actorKey;
    run->actor = actor->second;
    run->p = run->actor->root().position();
    for (const FightVo& entry : action.defense_list) {
      if (run->targets.size() == fighter_list.size()) break;  // every fighter is hit already
      const std::string key = fighterKey(entry);
      auto found = fighter_list.find(key);
      if (found == fighter_list.end() || isTarget(*run, key)) continue;  // a fighter reacts once
      run->targets.push_back({key, found->second, entry});
      if (entry.state == kStateCounter) run->countered = true;
    }
    // A combo plays against the first target alone, which is why there must be one. Three damage
    // amounts on it mean three dashes, one amount shown for each.
    run->combo = action.attack.is_double == 1 && !run->targets.empty();
    if (run->combo)
      run->hits = std::max<int>(1, static_cast<int>(run->targets[0].entry.amounts(kHurtDamage).size()));
    playAction(run);
    return;
  }
}

bool FightReportUtils::isTarget(const Run& run, const std::string& key) {
  return std::any_of(run.targets.begin(), run.targets.end(),
                     [&key](const Target& t) { return t.key == key; });
}

// Hands the fight to killEffect_ when the acting fighter is the player's own. Either kill_open
// forces it, or a random draw decides, and that only if result is 1 and the defenders are all
// ordinary monsters. onEnd is not called, and the runner registration stays, so Update goes on
// moving the white bars.
bool FightReportUtils::finisherTakesOver(const std::string& actorKey) {
  if (!killEffect_) return false;
  const RoleVo* roles = roleInPlay(ctx_);
  if (roles == nullptr) return false;
  const RoleVo& role = *roles;
  // runNext has already moved next_ on, so the action being decided is the one before it.
  const FightVo& entry = reports[next_ - 1].attack;
  if (actorKey != role.uid + std::to_string(entry.hp_max)) return false;
  FightController* fight = FightController::Instance(ctx_);
  bool take = fight != nullptr && fight->kill_open;
  if (!take && normal_mon && rewards.result == 1) {
    // The rate is compared with a draw between 1 and 1000: a draw of 250 takes the finisher at a
    // rate of 250 or more. A missing rate counts as 0.
    take = role.kill_rate.value_or(0) >= randomIntOf(ctx_, 1, 1000);
  }
  if (!take) return false;
  playing_ = false;
  auto finisher = killEffect_;
  finisher();
  return true;
}

// Moves the real HP and MP bars at once; setCurrent then gives the white bar the value to sink to.
void FightReportUtils::setBarValue(const FightVo& entry) {
  auto avatar = fighter_list.find(fighterKey(entry));
  if (avatar == fighter_list.end()) return;
  avatar->second->setBarValue(percentOf(entry.hp, entry.hp_max), percentOf(entry.mp, entry.mp_max));
}

void FightReportUtils::setCurrent(const FightVo& entry) {
  auto found = percent_list.find(fighterKey(entry));
  if (found != percent_list.end()) found->second.first = percentOf(entry.hp, entry.hp_max);
}

// First shows what the actor gained or lost before acting, one label every 0.3 seconds. Two heals
// and one loss appear at 0.3, 0.6 and 0.9, and the action goes on at 1.2. With nothing to show it
// goes on without delay.
void FightReportUtils::playAction(const std::shared_ptr<Run>& run) {
  std::vector<engine::ActionPtr> steps;
  FightAvatar* actor = run->actor;
  for (std::int32_t gain : run->attack.amounts(kHurtHeal)) {
    steps.push_back(engine::delayTime(0.3));
    steps.push_back(engine::callFunc(
        guarded([actor, gain] { actor->flyLabel(kGreenFont, "+" + std::to_string(gain)); })));
  }
  for (std::int32_t loss : run->attack.amounts(kHurtLoss)) {
    steps.push_back(engine::delayTime(0.3));
    steps.push_back(
        engine::callFunc(guarded([actor, loss] { actor->flyLabel(kRedFont, std::to_string(loss)); })));
  }
  if (steps.empty()) {
    afterStage(run);
    return;
  }
  steps.push_back(engine::delayTime(0.3));
  steps.push_back(engine::callFunc(guarded([this, run] { afterStage(run); })));
  root_->runAction(engine::sequence(std::move(steps)));
}

void FightReportUtils::afterStage(const std::shared_ptr<Run>& run) {
  if (run->attack.state == kStateStun) {
    run->actor->flyLabel(kPurpleFont, text("content37"));
    root_->runAction(
        engine::sequenceOf(engine::delayTime(0.8), engine::callFunc(guarded([this] { runNext(); }))));
    return;
  }
  run->actor->showBuffer(run->attack.buff);
  dash(run, 1);
}

// One run forward of 200 points in the actor's facing direction, ending in strike. A combo comes
// back here for each further hit, counted from 1.
void FightReportUtils::dash(const std::shared_ptr<Run>& run, int hit) {
  FightAvatar& actor = *run->actor;
  if (run->attack.skill_id > 0)
    actor.playEffect("skillattack", "skillattack_0", 3, 11, 0.03, 1, 80, 30);
  else
    actor.playEffect("light_effect", "light_", 1, 3, 0.11, 1, 55, 30);
  playSound();
  actor.runAction(engine::sequenceOf(engine::moveTo(0.1, alongX(run->p, 200.0 * actor.dir)),
                                     engine::callFunc(guarded([this, run, hit] { strike(run, hit); }))));
}

// The moment of contact. It sends the actor back, shows the actor's own gains, and starts the
// reactions of the targets. In a combo every hit but the last also schedules the next dash.
void FightReportUtils::strike(const std::shared_ptr<Run>& run, int hit) {
  FightAvatar& actor = *run->actor;
  const bool last = hit >= run->hits;
  if (!last) {
    actor.runAction(engine::sequenceOf(engine::moveTo(0.15, run->p), engine::delayTime(0.08),
                                       engine::callFunc(guarded([this, run, hit] { dash(run, hit + 1); }))));
  } else if (!run->countered) {
    actor.runAction(engine::moveTo(0.15, run->p));
  }
  // Gains of MP and the heal at the hit.
  auto known = fighter_info.find(run->actorKey);
  if (known != fighter_info.end() && run->attack.mp > known->second.mp) {
    actor.flyLabel(kBlueFont,
                   "+" + std::to_string(static_cast<std::int64_t>(run->attack.mp) - known->second.mp));
    // The new MP is remembered so that a combo's later strikes do not show the gain again: from
    // 100 to 130 gives +30 at the first strike and nothing at the second.
    known->second.mp = run->attack.mp;
  }
  // Limited to the first hit, because the amounts belong to the whole action. A gain of 0 shows no
  // label but still takes its 0.25 seconds.
  if (hit == 1 && !run->attack.amounts(kHurtGainAtHit).empty()) {
    std::vector<engine::ActionPtr> steps;
    FightAvatar* self = run->actor;
    for (std::int32_t gain : run->attack.amounts(kHurtGainAtHit)) {
      steps.push_back(engine::delayTime(0.25));
      if (gain > 0) {
        steps.push_back(engine::callFunc(
            guarded([self, gain] { self->flyLabel(kGreenFont, "+" + std::to_string(gain)); })));
      }
    }
    root_->runAction(engine::sequence(std::move(steps)));
  }
  if (run->targets.empty()) {
    // Nothing known to hit: the action ends with its dash.
    if (last) completion(run);
    return;
  }
  if (!run->combo) {
    for (std::size_t i = 0; i < run->targets.size(); ++i) {
      const Target& target = run->targets[i];
      setBarValue(target.entry);
      if (showStr_) showStr_(formatFightText(*run, target.entry, target.entry.state == kStateDodge));
      // All targets react at the same time, and only the last one in the list carries the
      // completion.
      playDefenseEffect(run, target, 1, i + 1 == run->targets.size());
    }
    return;
  }
  if (hit == 1) actor.flyLabel(kRedFont, std::to_string(run->hits) + text("content32"));
  const Target& first = run->targets[0];
  // The entry holds the HP after the whole combo, so the bar and the log line wait for the last
  // hit.
  if (last) {
    setBarValue(first.entry);
    if (showStr_) showStr_(formatFightText(*run, first.entry, first.entry.state == kStateDodge));
  }
  playDefenseEffect(run, first, hit, last);
}

// Ends an action. If it was countered the actor is still standing forward, so it is brought home
// first and the next action starts 0.25 seconds later; otherwise it is already on its way back.
void FightReportUtils::completion(const std::shared_ptr<Run>& run) {
  if (!run->countered) {
    runNext();
    return;
  }
  run->actor->runAction(engine::sequenceOf(engine::moveTo(0.05, run->p), engine::delayTime(0.2),
                                           engine::callFunc(guarded([this] { runNext(); }))));
}

// Shows how one target takes one hit: effect, knock, floating number and buffs. carries marks the
// single reaction of the action whose end moves the playback on; the others are for show.
void FightReportUtils::playDefenseEffect(const std::shared_ptr<Run>& run, const Target& target, int hit,
                                         bool carries) {
  FightAvatar& t = *target.avatar;
  const engine::Vec2 h = t.getDefaultPos();
  // A fighter whose home lies right of x 320 uses direction -1, the others their own dir.
  const double d = h.x > 320 ? -1 : t.dir;
  int k = 1;
  const int actorState = run->attack.state;
  if ((actorState == kStateCrit || actorState == kStateKill) && onShow) {
    mainSceneOf(ctx_).shake(actorState == kStateCrit ? 1.5f : 6.0f);
    // Doubles the knock and lets floatDamage show the crit word.
    k = 2;
  }
  setCurrent(target.entry);

  const FightVo entry = target.entry;
  // A counter is not answered by another counter: the mirrored run has countered_action set, which
  // ends the exchange after one blow.
  const bool strikesBack = carries && entry.state == kStateCounter && !run->countered_action;
  auto completionStep = guarded([this, run, target, carries, strikesBack] {
    if (strikesBack)
      counter(run, target);
    else if (carries)
      completion(run->countered_action ? run->countered_action : run);
  });

  // A fighter acting on itself is not knocked about, since that would clash with its own way back.
  // It shows the effect, waits 0.6 seconds and gets no floating number.
  if (target.key == run->actorKey) {
    showTargetEffect(*run, t, entry);
    root_->runAction(engine::sequenceOf(engine::delayTime(0.6), engine::callFunc(completionStep)));
    return;
  }
  // A combo strikes again after about 0.33 seconds while a knock lasts 0.68, so the old one is
  // stopped before a new one starts. No completion is lost by this, as only the last hit carries
  // it.
  t.stopActionByTag(kReactionTag);
  if (entry.state != kStateDodge) {
    showTargetEffect(*run, t, entry);
    const bool dies = entry.hp <= 0;
    if (dies) t.isDeath = true;
    FightAvatar* avatar = &t;
    auto after = guarded([completionStep, dies, avatar] {
      completionStep();
      if (dies) avatar->root().runAction(engine::tintTo(0.3, kGrey));
    });
    // With d -1 and k 2 the target goes to 24 left of home, 20 right, 20 left and then home. The
    // target positions are absolute, so a knock that was cut short leaves no lasting shift.
    auto knock = engine::sequenceOf(engine::moveTo(0.1, alongX(h, 12.0 * k * d)),
                                    engine::moveTo(0.08, alongX(h, -10.0 * k * d)),
                                    engine::moveTo(0.1, alongX(h, 10.0 * k * d)), engine::moveTo(0.05, h),
                                    engine::delayTime(0.35), engine::callFunc(after));
    knock->setTag(kReactionTag);
    t.runAction(std::move(knock));
  } else {
    // A dodge keeps the target still but takes nearly as long as a knock, so the completion
    // follows at a similar pace.
    auto wait = engine::sequenceOf(engine::delayTime(0.6), engine::callFunc(completionStep));
    wait->setTag(kReactionTag);
    t.runAction(std::move(wait));
  }
  floatDamage(*run, target, hit, k);
  t.showBuffer(entry.buff);
}

void FightReportUtils::floatDamage(const Run& run, const Target& target, int hit, int k) {
  FightAvatar& t = *target.avatar;
  const FightVo& entry = target.entry;
  const auto& hits = entry.amounts(kHurtDamage);
  // Hits count from 1 and amounts from 0, so the second hit shows the second amount. A hit without
  // an amount shows 0.
  const std::size_t index = run.combo ? static_cast<std::size_t>(hit - 1) : 0;
  const std::int64_t amount = index < hits.size() ? hits[index] : 0;
  const std::string number = std::to_string(amount);
  // The dodge word appears only when nothing was lost; a dodge that still has an amount shows the
  // number.
  if (entry.state == kStateDodge && amount == 0) {
    t.flyLabel(kBlueFont, text("content31"));
    return;
  }
  if (run.attack.state == kStateKill) {
    t.flyLabel(kPurpleFont, text("content36") + "-" + number);
    return;
  }
  const bool crit = k == 2 && (!run.combo || comboHitShowsCrit(hits, index));
  t.flyLabel(kRedFont, crit ? text("content30") + "-" + number : "-" + number);
  if (entry.state == kStateStun || entry.state == kStateSilence) {
    FightAvatar* avatar = &t;
    const std::string word = text(entry.state == kStateStun ? "content37" : "content38");
    // Delayed so that the state word does not cover the damage number that has just risen.
    temp_node_->runAction(engine::sequenceOf(engine::delayTime(0.4), engine::callFunc(guarded([avatar, word] {
                                               avatar->flyLabel(kPurpleFont, word);
                                             }))));
  }
}

// Picks the effect played on the target. Without a skill it is the plain hit; a skill whose target
// is above 0 uses the buff effect and shows the first heal amount. Other skills go by the actor:
// players by job, with 1 and unknown jobs sharing an effect, and non-players have their own.
void FightReportUtils::showTargetEffect(const Run& run, FightAvatar& t, const FightVo& entry) {
  const int skillId = run.attack.skill_id;
  if (skillId <= 0) {
    t.playEffect("attackeffect", "normalattack_0", 1, 4, 0.12, 1.4, 0, 35);
    return;
  }
  const auto skill = configOf(ctx_).Skill().find(skillId);
  const auto actor = fighter_info.find(run.actorKey);
  const int type = actor != fighter_info.end() ? actor->second.type : kFighterMonster;
  const int job = actor != fighter_info.end() ? actor->second.job : 0;
  if (skill && skill->target > 0) {
    t.playEffect("buffeffect", "buffeffect_0", 1, 12, 0.09, 1.2, 0, 40);
    if (!entry.amounts(kHurtHeal).empty())
      t.flyLabel(kGreenFont, "+" + std::to_string(entry.firstAmount(kHurtHeal)));
  } else if (type == kFighterPlayer && job == 2) {
    t.playEffect("skilleffect2", "skilleffect2_0", 1, 9, 0.1, 1.3 * skill_scale, 0, 40);
  } else if (type == kFighterPlayer && job == 3) {
    t.playEffect("skilleffect3", "skilleffect3_0", 1, 10, 0.1, 1.5 * skill_scale, 0, 40);
  } else if (type == kFighterPlayer) {
    t.playEffect("skilleffect1", "skilleffect1_0", 1, 8, 0.09, 1.2 * skill_scale, 0, 40);
  } else {
    t.playEffect("skilleffect4", "skilleffect4_0", 1, 4, 0.15, 2.4, -3, 30);
  }
}

// Plays the blow a target strikes back as a second run with the roles exchanged. It shares
// playDefenseEffect with normal hits, so log, knock and number come out the same way.
void FightReportUtils::counter(const std::shared_ptr<Run>& run, const Target& target) {
  FightAvatar& t = *target.avatar;
  const engine::Vec2 h = t.getDefaultPos();
  const double d = h.x > 320 ? -1 : t.dir;
  t.flyLabel(kRedFont, text("content35"));
  t.playEffect("light_effect", "light_", 1, 3, 0.11, 1, 55, 30);

  auto mirrored = std::make_shared<Run>();
  mirrored->attack = target.entry;
  mirrored->actorKey = target.key;
  mirrored->actor = &t;
  mirrored->p = h;
  // The actor's own entry becomes the target entry, so the damage shown for the counter is the
  // damage amounts listed there.
  mirrored->targets.push_back({run->actorKey, run->actor, run->attack});
  // The link goes one way, from the mirrored run to the original, so the two shared pointers form
  // no cycle.
  mirrored->countered_action = run;
  auto hitBack = guarded([this, mirrored] {
    const Target& struck = mirrored->targets[0];
    setBarValue(struck.entry);
    if (showStr_) showStr_(formatFightText(*mirrored, struck.entry, false));
    playDefenseEffect(mirrored, struck, 1, true);
  });
  t.runAction(engine::sequenceOf(engine::moveTo(0.1, alongX(h, 200.0 * d)), engine::callFunc(hitBack),
                                 engine::moveTo(0.15, h)));
}

// Builds the coloured log line of one target: round, actor, then what was done. A kill has a
// wording of its own without an amount. A skill with a target above 0 names only target and skill,
// unless the target dodged or strikes back; the rest use the damage sentence.
std::string FightReportUtils::formatFightText(const Run& run, const FightVo& target, bool dodged) const {
  // Names come from the report: shown as written, never read as markup.
  auto nameOf = [&](const std::string& key) {
    auto found = name_list.find(key);
    return found == name_list.end() ? std::string() : escapeMarkup(found->second);
  };
  const std::string targetKey = fighterKey(target);
  const std::string targetName = targetKey == run.actorKey ? text("content39") : nameOf(targetKey);
  const bool isCounter = run.attack.state == kStateCounter;
  std::string line = rich(5, "[" + std::to_string(run.attack.round) + "]") + rich(4, nameOf(run.actorKey));

  if (run.attack.state == kStateKill) {
    return line + rich(6, "怒火中烧") + rich(7, "，一击将 ") + rich(3, targetName) + rich(4, " 斩杀");
  }
  std::optional<config::Skill> skill;
  if (run.attack.skill_id > 0) skill = configOf(ctx_).Skill().find(run.attack.skill_id);
  std::string word;
  bool skillWord = false;
  // A skill number the configuration does not know is worded like an attack without a skill.
  if (run.attack.skill_id <= 0 || !skill) {
    if (run.combo)
      word = " " + text("content32") + " ";
    else if (isCounter)
      word = " " + text("content35") + " ";
    else
      word = text("content33");
  } else if (isCounter) {
    word = " " + text("content35") + " ";
  } else {
    word = skill->name;
    skillWord = true;
  }
  std::string amount;
  const auto& hits = target.amounts(kHurtDamage);
  if (run.combo) {
    // A combo lists its hits joined together, for example "100+120+90", instead of giving their
    // sum.
    for (std::size_t i = 0; i < hits.size(); ++i) amount += (i ? "+" : "") + std::to_string(hits[i]);
  } else {
    amount = std::to_string(target.firstAmount(kHurtDamage));
  }
  const bool ownSide = skill && skill->target > 0;
  const bool strikesBack = target.state == kStateCounter;
  if (!ownSide || dodged || strikesBack) {
    if (!isCounter) line += rich(7, "使用");
    line += rich(skillWord ? 12 : 7, word) + rich(7, "对") + rich(3, targetName) + rich(7, "造成") +
            rich(6, amount) + rich(7, "点伤害");
    if (dodged)
      line += rich(3, text("content10"));
    else if (run.attack.state == kStateCrit)
      line += rich(5, text("content9"));
    return line;
  }
  return line + rich(7, "对") + rich(3, targetName) + rich(7, "使用") + rich(2, skill->name);
}

void FightReportUtils::playSound() {
  if (onShow) audioOf(ctx_).playEffect(kHitSound);
}

// Empties the HP bars of the defenders but keeps their MP. Only avatars named "def" are touched.
// The white bars are not set here; Update lets them sink to 0 as long as this object is
// registered.
void FightReportUtils::killFast() {
  for (const FighterVo& d : defensers) {
    const std::string key = fighterKey(d);
    auto avatar = fighter_list.find(key);
    if (avatar == fighter_list.end() || avatar->second->name() != "def") continue;
    avatar->second->setBarValue(0, avatar->second->mpPercent());
    percent_list[key].first = 0;
  }
}

// Moves each white bar towards the current HP by 5 points per call while the gap is over 12, then
// by 0.5. From 100 down to 40 that is 10 large steps to 50 and 20 small ones.
void FightReportUtils::Update(double, double) {
  for (auto& [key, pair] : percent_list) {
    auto& [current, trailing] = pair;
    if (trailing <= current) continue;
    // The lower bound is the current value, so the last step cannot pass it.
    trailing = std::max(current, trailing - (trailing - current > 12 ? 5.0 : 0.5));
    auto avatar = fighter_list.find(key);
    if (avatar != fighter_list.end()) avatar->second->setWihteBar(trailing);
  }
}

}  // namespace client
