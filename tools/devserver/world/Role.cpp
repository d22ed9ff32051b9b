// The own role record (13001) of the role entered on the connection.

#include <chrono>

#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/LoginWorld.h"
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
  int sex = role.job == 3 ? 2 : 1;
  platform::MessageWriter record(13001);
  record.writeFmt("ihhsccchch", {role.id, kServerId, kPlatformId, role.name, sex, role.job, 0, role.level,
                                 role.turn, role.level});
  record.writeFmt("IIiihII", {role.golds, role.coins, 0, 0, role.scene, role.exp, demoMaxExp(role.level)});
  record.writeFmt("iiiiiiiiii", {500, 500, 100, 100, 50, 10, 10, 10, 10, 20});
  record.writeFmt("iiiiiiicc", {5, 5, 0, 5, 90, 0, 1200, 0, 0});
  record.writeFmt("h", {0});    // no god-equipment properties
  record.writeFmt("h", {0});    // kill rate
  record.writeFmt("i", {now});  // server time
  return record;
}

}  // namespace

void teachRole(peers::MessageTable& table, const std::shared_ptr<LoginWorld>& world) {
  table.teach(13001, "role record", "", [world](peers::GameServer& server, const peers::ReceivedMessage& m) {
    if (auto role = world->entered(m.connection)) server.send(m.connection, roleRecord(*role));
  });
}

}  // namespace devserver
