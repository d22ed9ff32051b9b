// The red packets of the demo world: every guild answer offers a common and a
// guild packet (the client keeps the first of each type), an opening grabs a
// share (the guild packet is always taken already) and see-all lists the
// players who took one.

#include <mutex>
#include <optional>
#include <string>

#include "client/modules/redPacket/RedPacketRecords.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/RoleWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

constexpr std::int16_t kCommonKey = 501;
constexpr std::int16_t kGuildKey = 502;
constexpr int kPacketDiamonds = 1000;
constexpr int kTakers = 10;

// Shares of the packet among its takers (the last takes what is left), the largest flagged.
client::RedPacketTakersAnswer takersOf(const RoleWorld& roles) {
  client::RedPacketTakersAnswer answer;
  answer.total = kPacketDiamonds;
  int left = kPacketDiamonds;
  for (int i = 0; i < kTakers && i < static_cast<int>(roles.players.size()); ++i) {
    const OtherPlayer& player = roles.players[static_cast<std::size_t>(i)];
    int share = i + 1 == kTakers ? left : 40 + (player.id * 37) % 120;
    left -= share;
    answer.takers.push_back(
        {player.name, static_cast<std::int16_t>(share), static_cast<std::int8_t>(player.job), 0});
  }
  std::size_t best = 0;
  for (std::size_t i = 1; i < answer.takers.size(); ++i)
    if (answer.takers[i].count > answer.takers[best].count) best = i;
  if (!answer.takers.empty()) answer.takers[best].isBestLucky = 1;
  return answer;
}

}  // namespace

void offerRedPackets(peers::GameServer& server, int connection) {
  server.send(connection, client::RedPacketRecord{1, kCommonKey, "凌霄子", 2, 5});
  server.send(connection, client::RedPacketRecord{2, kGuildKey, "帮主大人", 3, 0});
}

DEVSERVER_TEACHES(teachRedPackets);
void teachRedPackets(World& world, peers::MessageTable& table) {
  using KeyRequest = client::RedPacketKeyRequest;
  table.teach<KeyRequest, 64151>("open red packet",
                                 [](peers::GameServer& server, int connection, const KeyRequest& asked) {
                                   client::RedPacketOpenAnswer answer;
                                   if (asked.key == kCommonKey) {
                                     answer.result = 1;
                                     answer.amount = 88;
                                   }
                                   server.send(connection, answer);
                                 });
  RoleWorld* roles = &world.part<RoleWorld>();
  table.teach<KeyRequest, 64152>("red packet takers",
                                 [roles](peers::GameServer& server, int connection, const KeyRequest&) {
                                   std::lock_guard lock(roles->mutex);
                                   server.send(connection, takersOf(*roles));
                                 });
}

}  // namespace devserver
