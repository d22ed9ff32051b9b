// Top-ups and VIP in the demo world. The development channel charges
// nothing, so the demo role has one pending top-up order (3000 diamonds) that
// lands when the top-up window asks its offers a second time on a connection:
// the diamonds push (13013) goes out first, and the VIP state moves with it.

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

client::ChargeListRecord offers() {
  client::ChargeListRecord list;
  list.offers = {{1, 2, 330038, 300, 30, 0, 0}, {2, 1, 0, 600, 6, 0, 0},       {3, 1, 0, 3000, 30, 150, 0},
                 {4, 1, 0, 6800, 68, 0, 0},     {5, 1, 0, 19800, 198, 200, 0}, {6, 1, 0, 32800, 328, 300, 0},
                 {99, 1, 0, 0, 0, 150, 0}};
  return list;
}

// Lands the role's pending order: diamonds and VIP experience up, the diamonds push sent.
void landPendingOrder(World& world, peers::GameServer& server, int connection) {
  auto role = changeEnteredRole(world, connection, [](DemoRole& r) {
    r.golds += RechargeWorld::kPendingDiamonds;
    r.vipExp += RechargeWorld::kPendingDiamonds;
  });
  if (!role) return;
  client::PaymentPushRecord push{static_cast<std::int32_t>(role->golds), RechargeWorld::kPendingDiamonds,
                                 "demo-order-1"};
  server.send(connection, push);
}

}  // namespace

int roleKeyOf(World& world, int connection) {
  std::optional<DemoRole> role = world.entered(connection);
  return role ? role->id : 0;
}

int vipLevelOf(World& world, int connection) {
  std::optional<DemoRole> role = world.entered(connection);
  return role ? demoVipLevel(role->vipExp) : 0;
}

void teachRecharge(World& world, peers::MessageTable& table) {
  table.teach<client::RechargeRequest, 28000>(
      "vip state", [&world](peers::GameServer& server, int connection, const client::RechargeRequest&) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        server.send(connection,
                    client::VipRecord{static_cast<std::int8_t>(demoVipLevel(role->vipExp)), role->vipExp, 0});
      });
  table.teach<client::RechargeRequest, 29000>(
      "top-up offers", [&world](peers::GameServer& server, int connection, const client::RechargeRequest&) {
        int role = roleKeyOf(world, connection);
        RechargeWorld& recharge = world.part<RechargeWorld>();
        std::lock_guard lock(recharge.mutex);
        int asks = ++recharge.asksByConnection[connection];
        if (asks == 2 && recharge.landedByRole.insert(role).second)
          landPendingOrder(world, server, connection);
        server.send(connection, offers());
      });
}

DEVSERVER_TEACHES(teachRecharge);

}  // namespace devserver
