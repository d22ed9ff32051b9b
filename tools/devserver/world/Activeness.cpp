// The day's activeness in the demo world: 80 points, six targets (some
// finished) and five boxes at 20 to 100 points, each claimed once.

#include <mutex>

#include "client/modules/activenessAward/ActivenessRecords.h"
#include "tools/devserver/world/ActivitiesWorld.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

// Answers two requests about the day's points, one for the whole state and one to claim a box.
// Both build the state afresh with stateOf, which works out each box's status from kPoints and the
// values the role has claimed, so a claim only has to add to that set. Each handler takes the
// part's mutex first, because stateOf does not lock and touches the shared map of claims.
constexpr int kTaken = 2, kNotYet = 3;
constexpr std::int16_t kBoxValues[] = {20, 40, 60, 80, 100};
constexpr std::int32_t kBoxGifts[] = {300001, 300002, 300003, 300004, 300005};

}  // namespace

client::ActivenessRecord ActivenessWorld::stateOf(int role) {
  client::ActivenessRecord state;
  state.ownAwardValue = kPoints;
  state.targets = {{9, "挂机战斗", 10, 10, 20, 1}, {7, "商城购物", 1, 0, 10, 0},
                   {11, "装备熔炼", 3, 1, 10, 0},  {5, "竞技场挑战", 5, 5, 20, 1},
                   {10, "地图闯关", 3, 0, 10, 0},  {2, "世界聊天", 1, 1, 10, 1}};
  const std::set<int>& claimed = claimedByRole[role];
  for (std::size_t i = 0; i < std::size(kBoxValues); ++i) {
    std::int16_t value = kBoxValues[i];
    // 1 is claimed, 2 can be claimed, 0 is out of reach. At 80 points the unclaimed box of 80 gets
    // 2 and the box of 100 gets 0.
    std::int8_t status = claimed.count(value) != 0 ? 1 : value <= kPoints ? 2 : 0;
    state.boxes.push_back({value, kBoxGifts[i], status});
  }
  return state;
}

void teachActiveness(World& world, peers::MessageTable& table) {
  table.teach<client::ActivenessRequest>(
      "activeness", [&world](peers::GameServer& server, int connection, const client::ActivenessRequest&) {
        int role = roleKeyOf(world, connection);
        ActivenessWorld& activeness = world.part<ActivenessWorld>();
        std::lock_guard lock(activeness.mutex);
        server.send(connection, activeness.stateOf(role));
      });
  table.teach<client::ActivenessAwardRequest>(
      "activeness box",
      [&world](peers::GameServer& server, int connection, const client::ActivenessAwardRequest& asked) {
        int role = roleKeyOf(world, connection);
        ActivenessWorld& activeness = world.part<ActivenessWorld>();
        std::lock_guard lock(activeness.mutex);
        // Stays the answer for a value that matches no box, too.
        client::ActivenessAwardAnswer answer{kNotYet};
        // Looping over a data member of the returned temporary keeps the whole state alive until
        // the loop ends, and the insert below changes the role's set, not this snapshot.
        for (const client::ActivenessAwardVo& box : activeness.stateOf(role).boxes) {
          if (box.value != asked.value) continue;
          if (box.status == 1) answer.result = kTaken;
          if (box.status == 2) {
            activeness.claimedByRole[role].insert(box.value);
            answer.result = 1;
          }
        }
        server.send(connection, answer);
      });
}

DEVSERVER_TEACHES(teachActiveness);

}  // namespace devserver
