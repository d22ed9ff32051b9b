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

template <class T>
std::optional<T> recordOf(const peers::ReceivedMessage& message) {
  platform::MessageReader reader = message.reader();
  reader.quiet();
  T record{};
  if (!platform::readRecord(reader, record)) return std::nullopt;
  return record;
}

platform::MessageWriter result(int id, int code) {
  return platform::recordMessage(id, client::ResultRecord{static_cast<std::int8_t>(code)});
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
  table.teach(
      13001, "role record", "", [login, roles](peers::GameServer& server, const peers::ReceivedMessage& m) {
        auto role = login->entered(m.connection);
        if (!role) return;
        std::lock_guard lock(roles->mutex);
        server.send(m.connection, platform::recordMessage(13001, roleRecordOf(*role, roles->of(*role))));
      });
  table.teach(13004, "other role", "ihh",
              [roles](peers::GameServer& server, const peers::ReceivedMessage& m) {
                auto asked = recordOf<client::OtherRoleRequest>(m);
                if (!asked) return;
                std::lock_guard lock(roles->mutex);
                for (const OtherPlayer& player : roles->players) {
                  if (player.id == asked->id)
                    server.send(m.connection, platform::recordMessage(13004, otherRecordOf(player)));
                }
              });
  table.teach(13010, "fight settings", "",
              [roles, login](peers::GameServer& server, const peers::ReceivedMessage& m) {
                auto role = login->entered(m.connection);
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
                server.send(m.connection, platform::recordMessage(13010, client::TextRecord{flags}));
              });
  table.teach(13011, "save fight settings", "s",
              [roles, login](peers::GameServer& server, const peers::ReceivedMessage& m) {
                auto flags = recordOf<client::TextRecord>(m);
                auto role = login->entered(m.connection);
                if (flags && role) {
                  std::lock_guard lock(roles->mutex);
                  roles->of(*role).fightFlags = flags->text;
                }
                server.send(m.connection, result(13011, flags && role ? 1 : 0));
              });
  table.teach(13014, "rename role", "s",
              [login, roles](peers::GameServer& server, const peers::ReceivedMessage& m) {
                auto name = recordOf<client::TextRecord>(m);
                if (!name) return;
                int code = kRenameFailed;
                {
                  std::lock_guard lock(roles->mutex);
                  code = renameResult(name->text, *roles);
                }
                if (code == kRenamed) rename(*login, m.connection, name->text);
                server.send(m.connection, result(13014, code));
              });
  table.teach(18021, "rename guild", "s", [](peers::GameServer& server, const peers::ReceivedMessage& m) {
    if (!recordOf<client::TextRecord>(m)) return;
    server.send(m.connection, result(18021, kNoRenameCard));
  });
}

}  // namespace devserver
