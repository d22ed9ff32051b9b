// The role messages of the demo world: the own record (13001, with the
// experience and currencies the fights bring), another player's record
// (13004), the fight settings (13010, 13011) and the two renames (13014,
// 18021), for the role entered on the connection.

#include <algorithm>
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

enum RenameResult {
  kRenameFailed = 0,
  kRenamed = 1,
  kNameTaken = 2,
  kIllegalName = 3,
  kNoRoleRenameCard = 4
};
// The guild result table's codes of a guild rename.
enum GuildRenameResult { kGuildNameIllegal = 34, kGuildNameTaken = 43, kNoRenameCard = 52 };

// One result byte, as message `Id`.
template <int Id>
void sendResult(peers::GameServer& server, int connection, int code) {
  server.send<Id>(connection, client::ResultRecord{static_cast<std::int8_t>(code)});
}

bool legalName(const std::string& name) {
  for (unsigned char c : name)
    if (c < 0x20 || c == '[' || c == ']' || c == '\\') return false;
  return true;
}

// A role holds one rename card: the first accepted rename uses it, later ones find none.
int renameResult(const std::string& name, const RoleWorld& roles, const RoleProgress& progress) {
  if (name.empty() || name.size() > 18) return kRenameFailed;
  if (!legalName(name)) return kIllegalName;
  for (const OtherPlayer& player : roles.players)
    if (player.name == name) return kNameTaken;
  return progress.renamed ? kNoRoleRenameCard : kRenamed;
}

// The demo guild has no rename card; a name is checked before the card is looked for.
int guildRenameResult(const std::string& name, const RoleWorld& roles) {
  if (name.empty() || name.size() > 18 || !legalName(name)) return kGuildNameIllegal;
  for (const OtherPlayer& player : roles.players)
    if (player.guild == name) return kGuildNameTaken;
  return kNoRenameCard;
}

// A player the world keeps no record of (one met in chat or a guild list): the asked key, nothing
// worn, no numbers.
client::OtherRoleRecord strangerRecordOf(const client::OtherRoleRequest& asked) {
  client::OtherRoleRecord record;
  record.id = asked.id;
  record.server_id = asked.server_id;
  record.plat_id = asked.plat_id;
  record.sex = 1;
  record.job = 1;
  return record;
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
    auto known = std::find_if(roles->players.begin(), roles->players.end(),
                              [&asked](const OtherPlayer& player) { return player.id == asked.id; });
    server.send(connection, known != roles->players.end() ? otherRecordOf(*known) : strangerRecordOf(asked));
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
        auto role = login->entered(connection);
        if (!role) return;
        int code = kRenameFailed;
        {
          std::lock_guard lock(roles->mutex);
          RoleProgress& progress = roles->of(*role);
          code = renameResult(name.text, *roles, progress);
          if (code == kRenamed) progress.renamed = true;
        }
        if (code == kRenamed) rename(*login, connection, name.text);
        sendResult<13014>(server, connection, code);
      });
  table.teach<client::TextRecord, 18021>(
      "rename guild", [roles](peers::GameServer& server, int connection, const client::TextRecord& name) {
        int code = kNoRenameCard;
        {
          std::lock_guard lock(roles->mutex);
          code = guildRenameResult(name.text, *roles);
        }
        sendResult<18021>(server, connection, code);
      });
}

}  // namespace devserver
