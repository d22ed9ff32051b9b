/*
 * Plays a whole battle on its own copies of the fighters and records each turn as one action.
 * play() copies the starting state into the report, then lets the living act in list order,
 * attackers first, until a side has fallen or the rounds run out. act() settles one turn: stun,
 * heal, choice of attack, blows and a possible counter. Every roll draws from the caller's
 * generator, so adding, dropping or reordering a draw changes the report a given seed produces.
 */
#include "tools/fightreport/BattleSimulator.h"

#include <algorithm>

#include "tools/fightreport/FightReportWriter.h"

namespace fightreport {
namespace {

struct Fighter {
  SimFighter sim;
  int side = 0;
  // Turns still to be missed; act() takes one off each time.
  int stunned = 0;
  bool alive() const { return sim.vo.hp > 0; }
};

class Battle {
 public:
  Battle(std::vector<SimFighter> attackers, std::vector<SimFighter> defenders, std::mt19937& random,
         const SimRules& rules)
      : random_(random), rules_(rules) {
    for (auto& f : attackers) fighters_.push_back(Fighter{std::move(f), 0, 0});
    for (auto& f : defenders) fighters_.push_back(Fighter{std::move(f), 1, 0});
  }

  client::FightReport play() {
    client::FightReport report;
    // Copied before the first blow, so the report's line-up shows the opening hit points.
    for (const Fighter& f : fighters_)
      (f.side == 0 ? report.attackers : report.defensers).push_back(f.sim.vo);
    for (int round = 1; round <= rules_.maxRounds && !over(); ++round) {
      // Tested before every turn, which guarantees act() at least one living enemy.
      for (std::size_t i = 0; i < fighters_.size() && !over(); ++i) {
        if (fighters_[i].alive()) report.reports.push_back(act(fighters_[i], round));
      }
    }
    // Running out of rounds with a defender standing counts as a loss. With no defenders at all
    // the result is 1 and the round 0.
    report.rewards.result = sideAlive(1) ? 0 : 1;
    report.rewards.round = report.reports.empty() ? 0 : report.reports.back().attack.round;
    return report;
  }

 private:
  bool chance(int percent) { return std::uniform_int_distribution<int>(1, 100)(random_) <= percent; }
  int between(int low, int high) {
    return std::uniform_int_distribution<int>(low, std::max(low, high))(random_);
  }
  bool sideAlive(int side) const {
    return std::any_of(fighters_.begin(), fighters_.end(),
                       [&](const Fighter& f) { return f.side == side && f.alive(); });
  }
  bool over() const { return !sideAlive(0) || !sideAlive(1); }

  std::vector<Fighter*> livingEnemies(const Fighter& actor) {
    std::vector<Fighter*> enemies;
    for (Fighter& f : fighters_) {
      if (f.side != actor.side && f.alive()) enemies.push_back(&f);
    }
    return enemies;
  }

  int damageOf(const Fighter& actor, const Fighter& target, int percent) {
    // Attack 100 against defence 40 gives 80, then 68 to 92 after the spread, or 102 to 138 with a
    // critical hit's 150 percent.
    const int base = std::max(1, actor.sim.attack - target.sim.defence / 2);
    return std::max(1, base * between(85, 115) / 100 * percent / 100);
  }

  static void takeDamage(Fighter& f, int amount) { f.sim.vo.hp = std::max(0, f.sim.vo.hp - amount); }

  client::FightAction act(Fighter& actor, int round) {
    client::FightAction action;
    client::FightVo& attack = action.attack;
    // A stunned fighter neither heals, regains mp nor strikes, and its action lists no targets.
    if (actor.stunned > 0) {
      --actor.stunned;
      attack = entryOf(actor.sim.vo, round);
      attack.state = client::kStateStun;
      return action;
    }
    if (actor.sim.vo.hp < actor.sim.vo.hp_max && chance(rules_.healPercent)) {
      const int heal = std::max(1, actor.sim.vo.hp_max / 20);
      actor.sim.vo.hp = std::min(actor.sim.vo.hp_max, actor.sim.vo.hp + heal);
      attack.hurt[client::kHurtHeal].push_back(heal);
    }
    std::vector<Fighter*> enemies = livingEnemies(actor);
    // Taking the first few of a shuffled list gives random targets without repeats.
    std::shuffle(enemies.begin(), enemies.end(), random_);
    const bool skill = !actor.sim.skills.empty() && actor.sim.vo.mp >= 10 && chance(rules_.skillPercent);
    const bool combo = !skill && chance(rules_.comboPercent);
    const bool crit = chance(rules_.critPercent);
    int percent = crit ? 150 : 100;
    std::size_t targets = 1;
    if (skill) {
      attack.skill_id =
          actor.sim
              .skills[static_cast<std::size_t>(between(0, static_cast<int>(actor.sim.skills.size()) - 1))];
      actor.sim.vo.mp -= 10;
      targets = std::min<std::size_t>(enemies.size(), static_cast<std::size_t>(between(1, 3)));
      // A skill adds 30 percent on top: 130, or 195 with a critical hit.
      percent = percent * 13 / 10;
    } else if (actor.sim.vo.mp < actor.sim.vo.mp_max) {
      actor.sim.vo.mp = std::min(actor.sim.vo.mp_max, actor.sim.vo.mp + 5);
    }
    attack.state = crit ? client::kStateCrit : client::kStateNormal;
    attack.is_double = combo ? 1 : 0;
    if (skill) attack.buff.push_back({rules_.blessBuff, 2});

    bool killBlow = false;
    for (std::size_t t = 0; t < targets; ++t) {
      Fighter& target = *enemies[t];
      client::FightVo hit;
      std::vector<std::int32_t>& amounts = hit.hurt[client::kHurtDamage];
      const int hits = combo ? between(2, 3) : 1;
      // One dodge avoids the whole combo.
      if (chance(rules_.dodgePercent)) {
        hit.state = client::kStateDodge;
        amounts.push_back(0);
      } else {
        for (int k = 0; k < hits && target.alive(); ++k) {
          int amount = damageOf(actor, target, percent);
          // Tested before the damage is taken, while hp still shows what this one blow must beat.
          if (amount >= target.sim.vo.hp && !combo && chance(rules_.killBlowPercent)) killBlow = true;
          amounts.push_back(amount);
          takeDamage(target, amount);
        }
        if (target.alive() && chance(rules_.stunPercent)) {
          hit.state = client::kStateStun;
          target.stunned = 1;
          hit.buff.push_back({rules_.stunBuff, 1});
        }
      }
      const bool last = t + 1 == targets;
      // Only the last target may answer, and only if it neither dodged nor was stunned. The
      // counter can fell the actor, which is harmless to the loop as no blow follows.
      if (last && target.alive() && hit.state == client::kStateNormal && chance(rules_.counterPercent)) {
        hit.state = client::kStateCounter;
        const int counter = damageOf(target, actor, 60);
        takeDamage(actor, counter);
        attack.hurt[client::kHurtDamage].insert(attack.hurt[client::kHurtDamage].begin(), counter);
      }
      // Made after the damage so that it reads the target's present state; what was gathered in
      // `hit` is then moved in.
      client::FightVo bars = entryOf(target.sim.vo, round);
      bars.state = hit.state;
      bars.hurt = std::move(hit.hurt);
      bars.buff = std::move(hit.buff);
      action.defense_list.push_back(std::move(bars));
    }
    // Replaces the critical state when both apply.
    if (killBlow) attack.state = client::kStateKill;
    // Made last, after heal, mp and counter have changed the actor. It replaces `attack`, so
    // everything gathered there is carried over first.
    client::FightVo self = entryOf(actor.sim.vo, round);
    self.state = attack.state;
    self.is_double = attack.is_double;
    self.skill_id = attack.skill_id;
    self.hurt = std::move(attack.hurt);
    self.buff = std::move(attack.buff);
    attack = std::move(self);
    return action;
  }

  std::mt19937& random_;
  const SimRules& rules_;
  std::vector<Fighter> fighters_;
};

}  // namespace

client::FightReport simulateBattle(std::vector<SimFighter> attackers, std::vector<SimFighter> defenders,
                                   std::mt19937& random, const SimRules& rules) {
  // Each battle needs a fresh object, since play() wears down the fighters it holds.
  return Battle(std::move(attackers), std::move(defenders), random, rules).play();
}

}  // namespace fightreport
