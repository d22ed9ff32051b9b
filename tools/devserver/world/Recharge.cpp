// Top-ups and VIP in the demo world. The development channel charges
// nothing, so the demo role has one pending top-up order (3000 diamonds) that
// lands when the top-up window asks its offers a second time on a connection:
// the diamonds push (13013) goes out first, and the VIP state moves with it.

#include <array>
#include <mutex>

#include "client/modules/recharge/RechargeRecords.h"
#include "client/modules/role/RoleRecords.h"
#include "tools/devserver/world/ActivitiesWorld.h"
#include "tools/devserver/world/EnteredRole.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

// The topped-up diamonds at which each VIP level begins.
constexpr std::array<int, 16> kVipNeeds = {0,      0,      0,      0,      0,      2000,   10000,  40000,
                                           100000, 140000, 200000, 240000, 300000, 400000, 500000, 600000};

client::ChargeListRecord offers() {
  client::ChargeListRecord list;
  list.offers = {{1, 2, 330038, 300, 30, 0, 0}, {2, 1, 0, 600, 6, 0, 0},       {3, 1, 0, 3000, 30, 150, 0},
                 {4, 1, 0, 6800, 68, 0, 0},     {5, 1, 0, 19800, 198, 200, 0}, {6, 1, 0, 32800, 328, 300, 0},
                 {99, 1, 0, 0, 0, 150, 0}};
  return list;
}

// Lands the role's pending order: diamonds and VIP experience up, the diamonds push sent.
void landPendingOrder(World& world, peers::GameServer& server, int connection,
                      RechargeWorld::TopUps& topUps) {
  topUps.pendingLanded = true;
  topUps.vipExp += RechargeWorld::kPendingDiamonds;
  auto role =
      changeEnteredRole(world, connection, [](DemoRole& r) { r.golds += RechargeWorld::kPendingDiamonds; });
  if (!role) return;
  client::PaymentPushRecord push{static_cast<std::int32_t>(role->golds), RechargeWorld::kPendingDiamonds,
                                 "demo-order-1"};
  server.send(connection, platform::recordMessage(13013, push));
}

}  // namespace

int roleKeyOf(World& world, int connection) {
  std::optional<DemoRole> role = world.entered(connection);
  return role ? role->id : 0;
}

int vipLevelOf(int vipExp) {
  int level = 0;
  for (std::size_t i = 0; i < kVipNeeds.size(); ++i)
    if (kVipNeeds[i] <= vipExp) level = static_cast<int>(i);
  return level;
}

void teachRecharge(World& world, peers::MessageTable& table) {
  table.teach<client::RechargeRequest, 28000>(
      "vip state", [&world](peers::GameServer& server, int connection, const client::RechargeRequest&) {
        int role = roleKeyOf(world, connection);
        RechargeWorld& recharge = world.part<RechargeWorld>();
        std::lock_guard lock(recharge.mutex);
        int exp = recharge.byRole[role].vipExp;
        server.send(connection, client::VipRecord{static_cast<std::int8_t>(vipLevelOf(exp)), exp, 0});
      });
  table.teach<client::RechargeRequest, 29000>(
      "top-up offers", [&world](peers::GameServer& server, int connection, const client::RechargeRequest&) {
        int role = roleKeyOf(world, connection);
        RechargeWorld& recharge = world.part<RechargeWorld>();
        std::lock_guard lock(recharge.mutex);
        RechargeWorld::TopUps& topUps = recharge.byRole[role];
        int asks = ++recharge.asksByConnection[connection];
        if (asks == 2 && !topUps.pendingLanded) landPendingOrder(world, server, connection, topUps);
        server.send(connection, offers());
      });
}

DEVSERVER_TEACHES(teachRecharge);

}  // namespace devserver
