// The hang-up fight (20001): every poll is answered with a battle of the
// entered role (and its pet) against the monsters of its map, built by the
// battle simulator with the world's seeded random source; the first poll of a
// connection gets a wait of 3 seconds. A won battle gives experience, coins
// and sometimes items, pushed as 13002 and 13003. The quick fight (12103,
// 12104) is refused for want of diamonds.

#include <algorithm>
#include <cstdlib>

#include "support/Console.h"
#include "tools/devserver/world/FightWorld.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/fightreport/BattleSimulator.h"
#include "tools/fightreport/FightReportWriter.h"
#include "tools/fightreport/SampleReports.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

constexpr int kServerId = 3;
constexpr int kPlatformId = 12;
constexpr const char* kMonsterNames[] = {"山贼", "强盗", "野狼", "树妖", "石精", "蛇妖", "狐妖", "熊精"};
constexpr int kDropIds[] = {10201, 10202, 20001, 20002, 20003, 10102};

int between(std::mt19937& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

fightreport::SimFighter roleFighter(const DemoRole& role) {
  client::FighterVo vo = fightreport::player(role.id, role.name, 300 + role.level * 60, role.job);
  vo.server_id = kServerId;
  vo.plat_id = kPlatformId;
  vo.sex = role.job == 3 ? 2 : 1;
  vo.turn = role.turn;
  vo.turn_lv = role.level;
  const int base = role.job * 10000 + 100;
  return {vo, 45 + role.level * 8, 10 + role.level * 2, {base + 1, base + 2}};
}

fightreport::SimFighter petFighter(const DemoRole& role) {
  client::FighterVo vo = fightreport::pet(role.id + 500000, 60001 + role.id % 20, "灵宠",
                                          180 + role.level * 30, 1 + role.id % 7);
  vo.server_id = kServerId;
  vo.plat_id = kPlatformId;
  vo.turn_lv = role.level;
  return {vo, 20 + role.level * 4, 5 + role.level, {41001 + role.id % 30}};
}

std::vector<fightreport::SimFighter> monstersOf(FightWorld& world, int mapId) {
  const auto scene = world.config.Scene().find(mapId);
  const int level = scene ? (scene->lv_down + scene->lv_up) / 2 : 3;
  const int first = 11000 + 10 * (std::max(100, mapId) - 100);
  const int count = between(world.random, 1, 3);
  std::vector<fightreport::SimFighter> monsters;
  for (int i = 0; i < count; ++i) {
    const bool boss = i == 0 && between(world.random, 1, 10) == 1;
    const int mid = boss ? first + 9 : first + between(world.random, 0, 4);
    client::FighterVo vo =
        fightreport::monster(i + 1, mid, boss ? "守关妖王" : kMonsterNames[between(world.random, 0, 7)],
                             (boss ? 600 : 150) + level * 40);
    vo.turn_lv = level;
    monsters.push_back({vo, (boss ? 35 : 20) + level * 6, level * 2, {}});
  }
  return monsters;
}

void giveRewards(FightWorld& world, client::FightReport& report, const DemoRole& role) {
  client::FightRewards& r = report.rewards;
  if (r.result != 1) return;
  r.exps = 20 + role.level * 10 * static_cast<int>(report.defensers.size());
  r.coins = 10 + role.level * 5 * static_cast<int>(report.defensers.size());
  if (between(world.random, 1, 100) <= 35) {
    const int id = kDropIds[between(world.random, 0, 5)];
    const bool chest = id >= 10201 && id <= 10203;
    const bool opened = chest && between(world.random, 0, 1) == 1;
    r.goods.push_back({id, between(world.random, 1, 2), opened ? 20001 : 0, opened ? 1 : 0});
  }
  if (between(world.random, 1, 100) <= 15) r.sellgoods.push_back({2010100, 1, 40 + role.level});
}

// Applies a won battle to the role on `connection` and pushes the new experience and currencies.
void applyRewards(World& login, peers::GameServer& server, int connection,
                  const client::FightRewards& r) {
  DemoRole role;
  bool levelUp = false;
  {
    std::lock_guard<std::mutex> lock(login.mutex);
    auto entered = login.enteredByConnection.find(connection);
    if (entered == login.enteredByConnection.end()) return;
    DemoRole& held = entered->second;
    held.exp += r.exps;
    held.coins += r.coins;
    for (const client::SellGoods& sold : r.sellgoods) held.coins += sold.coins;
    while (held.exp >= demoMaxExp(held.level)) {
      held.exp -= demoMaxExp(held.level);
      ++held.level;
      levelUp = true;
    }
    auto account = login.accountByConnection.find(connection);
    if (account != login.accountByConnection.end()) {
      for (DemoRole& stored : login.rolesByAccount[account->second]) {
        if (stored.id == held.id) stored = held;
      }
    }
    role = held;
  }
  platform::MessageWriter exp(13002);
  exp.writeFmt("IcIhch", {role.exp, 0, 0, 0, levelUp ? 1 : 0, role.level});
  server.send(connection, exp);
  platform::MessageWriter money(13003);
  money.writeFmt("IIii", {role.golds, role.coins, 0, 0});
  server.send(connection, money);
}

}  // namespace

void teachFight(World& login, peers::MessageTable& table) {
  const char* seed = std::getenv("DEVSERVER_FIGHT_SEED");
  FightWorld* world = &login.fight;
  world->random.seed(seed != nullptr ? static_cast<unsigned>(std::atoi(seed)) : 20u);
  {
    console::Capture quiet;  // the tables' own lines are the client's business
    world->config.loadAll(client::config::folderReader(DEVSERVER_RES_DIR));
  }
  table.teach(
      20001, "hang-up fight", "", [world, &login](peers::GameServer& server, const peers::ReceivedMessage& m) {
        std::optional<DemoRole> role = login.entered(m.connection);
        if (!role) return;
        client::FightReport report;
        {
          std::lock_guard<std::mutex> lock(world->mutex);
          if (world->pollsByConnection[m.connection]++ == 0) {
            report = fightreport::waitReport(3);
          } else {
            std::vector<fightreport::SimFighter> side = {roleFighter(*role)};
            if (role->level >= 5) side.push_back(petFighter(*role));
            report = fightreport::simulateBattle(side, monstersOf(*world, role->scene), world->random);
            giveRewards(*world, report, *role);
            report.rate = 80;
          }
        }
        server.send(m.connection, fightreport::reportMessage(report));
        if (report.wait == 0) applyRewards(login, server, m.connection, report.rewards);
      });
  table.teach(12103, "quick fight price", "",
              [&login](peers::GameServer& server, const peers::ReceivedMessage& m) {
                if (!login.entered(m.connection)) return;
                server.send(m.connection, peers::makeMessage(12103, "hcc", {50, 0, 1}));
              });
  table.teach(12104, "quick fight", "", [&login](peers::GameServer& server, const peers::ReceivedMessage& m) {
    std::optional<DemoRole> role = login.entered(m.connection);
    if (!role) return;
    // 50 diamonds a quick fight; the demo roles hold 100 but keep them for other features.
    server.send(m.connection, peers::makeMessage(12104, "ccccc", {2, 0, 1, 1, 2}));
  });
}

}  // namespace devserver
