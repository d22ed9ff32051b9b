// The own role record (13001) of the role entered on the connection.

#include <chrono>

#include "client/modules/role/RoleRecords.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

constexpr int kServerId = 3;
constexpr int kPlatformId = 12;

platform::MessageWriter roleRecord(const DemoRole& role) {
  long long now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  client::RoleRecord record;
  record.id = role.id;
  record.server_id = kServerId;
  record.plat_id = kPlatformId;
  record.name = role.name;
  record.sex = static_cast<std::int8_t>(role.job == 3 ? 2 : 1);
  record.job = static_cast<std::int8_t>(role.job);
  record.level = static_cast<std::int16_t>(role.level);
  record.turn = static_cast<std::int8_t>(role.turn);
  record.turn_lv = static_cast<std::int16_t>(role.level);
  record.golds = static_cast<std::uint32_t>(role.golds);
  record.coins = static_cast<std::uint32_t>(role.coins);
  record.scene_id = static_cast<std::int16_t>(role.scene);
  record.current_exp = static_cast<std::uint32_t>(role.exp);
  record.max_exp = static_cast<std::uint32_t>(demoMaxExp(role.level));
  record.hp_max = record.hp = 500;
  record.mp_max = record.mp = 100;
  record.att = 50;
  record.str = record.agi = record.int_ = record.sta = 10;
  record.def = 20;
  record.a_def = record.m_def = record.crit = 5;
  record.hit = 90;
  record.fight_num = 1200;
  record.server_time = static_cast<std::int32_t>(now);
  return platform::recordMessage(13001, record);
}

}  // namespace

void teachRole(World& world, peers::MessageTable& table) {
  table.teach(13001, "role record", "", [&world](peers::GameServer& server, const peers::ReceivedMessage& m) {
    if (auto role = world.entered(m.connection)) server.send(m.connection, roleRecord(*role));
  });
}

}  // namespace devserver
