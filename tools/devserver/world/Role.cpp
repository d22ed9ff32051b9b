// The role messages of the demo world: the own record (13001, with the
// experience and currencies the fights bring), another player's record
// (13004), the fight settings (13010, 13011) and the two renames (13014,
// 18021), for the role entered on the connection.

#include <memory>

#include "client/modules/role/RoleRecords.h"
#include "tools/devserver/world/EnteredRole.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/RoleWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

enum RenameResult { kRenameFailed = 0, kRenamed = 1, kNameTaken = 2, kIllegalName = 3 };
constexpr int kNoRenameCard = 52;

// One result byte, as message `Id`.
template <int Id>
void sendResult(peers::GameServer& server, int connection, int code) {
  server.send<Id>(connection, client::ResultRecord{static_cast<std::int8_t>(code)});
}

int renameResult(const std::string& name, const RoleWorld& roles) {
  if (name.empty() || name.size() > 18) return kRenameFailed;
  for (unsigned char c : name)
    if (c < 0x20 || c == '[' || c == ']' || c == '\\') return kIllegalName;
  for (const OtherPlayer& player : roles.players)
    if (player.name == name) return kNameTaken;
  return kRenamed;
}

void rename(World& login, int connection, const std::string& name) {
  changeEnteredRole(login, connection, [&](DemoRole& role) { role.name = name; });
}

}  // namespace

DEVSERVER_TEACHES(teachRole);
void teachRole(World& world, peers::MessageTable& table) {
  World* login = &world;
  RoleWorld* roles = &world.part<RoleWorld>();
  table.teach<client::RoleAsk, 13001>(
      "role record", [login, roles](peers::GameServer& server, int connection, const client::RoleAsk&) {
        auto role = login->entered(connection);
        if (!role) return;
        std::lock_guard lock(roles->mutex);
        server.send(connection, roleRecordOf(*role, roles->of(*role)));
      });
  table.teach<client::OtherRoleRequest>("other role", [roles](peers::GameServer& server, int connection,
                                                              const client::OtherRoleRequest& asked) {
    std::lock_guard lock(roles->mutex);
    for (const OtherPlayer& player : roles->players) {
      if (player.id == asked.id) server.send(connection, otherRecordOf(player));
    }
  });
  table.teach<client::RoleAsk, 13010>(
      "fight settings", [roles, login](peers::GameServer& server, int connection, const client::RoleAsk&) {
        auto role = login->entered(connection);
        int chatOff = 0;
        if (role) {
          std::lock_guard lock(roles->mutex);
          chatOff = roles->of(*role).fightSettingsChat;
        }
        std::string flags = "1,1,0,1,0," + std::to_string(chatOff);
        if (role) {
          std::lock_guard lock(roles->mutex);
          if (!roles->of(*role).fightFlags.empty()) flags = roles->of(*role).fightFlags;
        }
        server.send<13010>(connection, client::TextRecord{flags});
      });
  table.teach<client::TextRecord, 13011>(
      "save fight settings",
      [roles, login](peers::GameServer& server, int connection, const client::TextRecord& flags) {
        auto role = login->entered(connection);
        if (role) {
          std::lock_guard lock(roles->mutex);
          roles->of(*role).fightFlags = flags.text;
        }
        sendResult<13011>(server, connection, role ? 1 : 0);
      });
  table.teach<client::TextRecord, 13014>(
      "rename role",
      [login, roles](peers::GameServer& server, int connection, const client::TextRecord& name) {
        int code = kRenameFailed;
        {
          std::lock_guard lock(roles->mutex);
          code = renameResult(name.text, *roles);
        }
        if (code == kRenamed) rename(*login, connection, name.text);
        sendResult<13014>(server, connection, code);
      });
  table.teach<client::TextRecord, 18021>(
      "rename guild", [](peers::GameServer& server, int connection, const client::TextRecord&) {
        sendResult<18021>(server, connection, kNoRenameCard);
      });
}

}  // namespace devserver
