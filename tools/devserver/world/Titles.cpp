// The titles of the demo world: every role holds titles 3 and 9, wears the
// one it chose last (9 at first), and the cross-server seats name players of
// the server, one of them vacant.

#include <memory>

#include "client/modules/role/RoleRecords.h"
#include "client/modules/title/TitleRecords.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/RoleWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

// Answers three requests about titles: the list of titles, a change of the worn one, and the
// cross-server seats. The worn title is the one piece of state kept per role. It lives in
// RoleWorld under its mutex, the wear request writes it and the next list request reads it back as
// the dressed row. The rows themselves are built afresh for each answer from the fixed tables
// here, so nothing about them has to be stored.
constexpr int kOwnedTitles[] = {3, 9};
enum WearResult { kWearFailed = 0, kWorn = 1, kAlreadyWorn = 2, kNotOwned = 3 };

bool owned(int type) {
  for (int title : kOwnedTitles)
    if (title == type) return true;
  return false;
}

client::TitleListRecord titleList(int worn) {
  client::TitleListRecord list;
  const std::pair<int, const char*> titles[] = {
      {1, "竞技场第一名"}, {2, "战力榜第一名"}, {3, "累计登录三十天"}, {9, "帮派战冠军"}, {12, "跨服战前十"}};
  for (auto [type, how] : titles) {
    client::TitleRow row;
    row.type = static_cast<std::int8_t>(type);
    row.name = "title" + std::to_string(type);
    row.desc = how;
    row.is_open = owned(type) ? 1 : 0;
    row.is_dress = type == worn ? 1 : 0;
    // For title 3 this gives 300 under key 7 and the same flat 500 under key 5 as its neighbours.
    row.prop = {{7, 100 * type}, {5, 500}};
    list.titles.push_back(row);
  }
  return list;
}

}  // namespace

DEVSERVER_TEACHES(teachTitles);
void teachTitles(World& world, peers::MessageTable& table) {
  // The handlers run after this function has returned, so they copy these pointers; the world must
  // outlive the table.
  World* login = &world;
  RoleWorld* roles = &world.part<RoleWorld>();
  table.teach<client::TitleAsk, 33000>(
      "title list", [login, roles](peers::GameServer& server, int connection, const client::TitleAsk&) {
        auto role = login->entered(connection);
        if (!role) return;
        std::lock_guard lock(roles->mutex);
        server.send(connection, titleList(roles->of(*role).title));
      });
  table.teach<client::TitleWearRequest>(
      "wear title",
      [login, roles](peers::GameServer& server, int connection, const client::TitleWearRequest& asked) {
        auto role = login->entered(connection);
        if (!role) return;
        int code = kWorn;
        {
          std::lock_guard lock(roles->mutex);
          RoleProgress& progress = roles->of(*role);
          // Type 0 takes the title off: it skips the ownership and already-worn tests and is
          // stored as it is, after which no row of the list is marked as dressed.
          if (asked.type != 0 && !owned(asked.type)) {
            code = kNotOwned;
          } else if (asked.type != 0 && asked.type == progress.title) {
            code = kAlreadyWorn;
          } else {
            progress.title = asked.type;
          }
        }
        server.send(connection, client::TitleWearAnswer{static_cast<std::int8_t>(code)});
      });
  table.teach<client::TitleAsk, 30174>(
      "cross-server titles", [roles](peers::GameServer& server, int connection, const client::TitleAsk&) {
        client::CrossTitleListRecord seats;
        std::lock_guard lock(roles->mutex);
        // Seats 14, 15 and 16 go to the first three known players in order; with fewer players the
        // list is simply shorter.
        int titleId = 14;
        for (const OtherPlayer& player : roles->players) {
          if (titleId > 16) break;
          seats.seats.push_back({static_cast<std::int8_t>(titleId++), player.id, kDemoServerId,
                                 kDemoPlatformId, static_cast<std::int8_t>(player.job), player.name,
                                 "跨服战力第一"});
        }
        // The vacant seat carries player id 0 and an empty name, and is sent however many players
        // there are.
        seats.seats.push_back({13, 0, 0, 0, 0, "", "跨服三界主宰"});
        server.send(connection, seats);
      });
}

}  // namespace devserver
