/*
 * Builds fight reports with fixed contents, from single fighters up to the named list that the
 * corpus tool writes to disk. player(), monster() and pet() make fighters with full bars, and
 * entryOf() turns them into action entries whose hp and hurt are then set by hand. corpusReports()
 * joins these reports with simulated battles. Its names become file names and its order decides
 * each file's screen byte, so changing either changes the corpus.
 */
#include "tools/fightreport/SampleReports.h"

#include <random>

#include "tools/fightreport/BattleSimulator.h"
#include "tools/fightreport/FightReportWriter.h"

namespace fightreport {

client::FighterVo player(std::int32_t id, const std::string& name, std::int32_t hpMax, int job) {
  client::FighterVo f;
  f.type = client::kFighterPlayer;
  f.id = id;
  f.server_id = 3;
  f.plat_id = 12;
  f.job = job;
  f.sex = 1;
  f.name = name;
  f.turn = 0;
  f.turn_lv = 30;
  f.hp_max = f.hp = hpMax;
  f.mp_max = f.mp = 100;
  return f;
}

client::FighterVo monster(std::int32_t id, std::int32_t mid, const std::string& name, std::int32_t hpMax) {
  client::FighterVo f;
  f.type = client::kFighterMonster;
  f.id = id;
  f.mid = mid;
  f.name = name;
  f.turn = 0;
  f.turn_lv = 3;
  f.hp_max = f.hp = hpMax;
  return f;
}

// Starts from player() to get the server and platform ids, the turn values and the mp bar, then
// overwrites the type. The job is 0 here, where players default to 1.
client::FighterVo pet(std::int32_t id, std::int32_t mid, const std::string& name, std::int32_t hpMax,
                      int stars) {
  client::FighterVo f = player(id, name, hpMax, 0);
  f.type = client::kFighterPet;
  f.mid = mid;
  f.star = stars;
  return f;
}

client::FightReport showcaseReport() {
  client::FightReport r;
  r.attackers = {player(735, "张三", 1000), pet(736, 60001, "小白", 500, 3)};
  r.defensers = {monster(1, 11000, "山贼", 400), monster(2, 11001, "强盗", 900),
                 pet(3, 60002, "灵狐", 300, 7)};
  r.rewards.result = 1;
  r.rewards.exps = 1234;
  r.rewards.coins = 567;
  r.rewards.goods = {{10201, 1, 20001, 2}};
  r.rewards.sellgoods = {{2010100, 2, 80}};

  client::FightAction combo;
  combo.attack = entryOf(r.attackers[0], 1);
  combo.attack.is_double = 1;
  combo.attack.state = client::kStateCrit;
  client::FightVo first = entryOf(r.defensers[0], 1);
  first.hurt[client::kHurtDamage] = {100, 110, 120};
  first.hurt[client::kHurtHeal] = {30};
  first.hp = 70;
  combo.defense_list = {first};

  // The counter's damage is stored on the attacker's own entry: the pet loses 40 of 500 and stands
  // at 460, while the defender that strikes back loses 55 of 900 and stands at 845.
  client::FightAction countered;
  countered.attack = entryOf(r.attackers[1], 2);
  countered.attack.hurt[client::kHurtDamage] = {40};
  countered.attack.hp = 460;
  client::FightVo striker = entryOf(r.defensers[1], 2);
  striker.state = client::kStateCounter;
  striker.hurt[client::kHurtDamage] = {55};
  striker.hp = 845;
  countered.defense_list = {striker};

  r.reports = {combo, countered};
  r.rewards.round = 2;
  r.rate = 87;
  r.wait = 0;
  return r;
}

client::FightReport plainReport(int actions) {
  client::FightReport r;
  r.attackers = {player(735, "张三", 100000)};
  r.defensers = {monster(1, 11000, "山贼", 100000)};
  r.rewards.result = 1;
  r.rewards.exps = 10;
  r.rewards.coins = 5;
  // A copy takes the damage, so the defender in the report's fighter list keeps its full starting
  // hp.
  client::FighterVo target = r.defensers[0];
  for (int i = 0; i < actions; ++i) {
    client::FightAction hit;
    // Two actions share a round: i = 0 and 1 are round 1, i = 2 and 3 are round 2, and 40 actions
    // end in round 20.
    hit.attack = entryOf(r.attackers[0], i / 2 + 1);
    target.hp -= 100;
    client::FightVo entry = entryOf(target, i / 2 + 1);
    entry.hurt[client::kHurtDamage] = {100};
    hit.defense_list = {entry};
    r.reports.push_back(hit);
  }
  // With no actions there is no last element, and back() on an empty vector is undefined.
  r.rewards.round = actions == 0 ? 0 : r.reports.back().attack.round;
  r.rate = 100;
  return r;
}

client::FightReport waitReport(int seconds) {
  client::FightReport r;
  r.wait = seconds;
  return r;
}

std::vector<std::pair<std::string, client::FightReport>> corpusReports() {
  std::vector<std::pair<std::string, client::FightReport>> seeds = {
      {"showcase", showcaseReport()}, {"plain_1", plainReport(1)}, {"plain_40", plainReport(40)},
      {"empty", plainReport(0)},      {"wait_3", waitReport(3)},   {"wait_16", waitReport(16)},
  };
  // The seed is fixed so that each run starts from the same random state: the corpus tool's
  // --check compares files byte for byte.
  std::mt19937 random(20);
  for (int i = 0; i < 6; ++i) {
    SimFighter hero{player(735, "张三", 900 + 100 * i, 1 + i % 3), 60 + 10 * i, 10, {10101, 10102}};
    SimFighter companion{pet(736, 60001, "小白", 400, 5 + i), 30, 5, {41001}};
    std::vector<SimFighter> foes;
    // The battles have 1, 2, 3, 1, 2 and 3 foes, with 500, 700 and 900 hp in that order.
    for (int k = 0; k <= i % 3; ++k)
      foes.push_back({monster(k + 1, 11000 + k, "山贼", 500 + 200 * k), 40, 8, {}});
    client::FightReport battle = simulateBattle({hero, companion}, foes, random);
    battle.rate = 50 + i * 10;
    seeds.emplace_back("battle_" + std::to_string(i), battle);
  }
  return seeds;
}

}  // namespace fightreport
