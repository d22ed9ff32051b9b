// The login road of the demo world: the account login (10000) with its sign,
// the role list (10002), role creation with the name checks (10003) and
// entering the game (10004), for any account.

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "client/modules/login/LoginRecords.h"
#include "platform/crypto/Digest.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

// The client's default signing key of the login messages.
constexpr const char* kDefaultLoginKey = "0123456789abcdef0123456789abcdef";
// Counted in characters, not bytes.
constexpr std::size_t kMaxNameCharacters = 6;

enum HeadCode { kRefused = -1, kNoRole = 0, kHasRoles = 1 };
// Also serves as the running verdict while a creation is checked: kCreated means that no check has
// failed so far.
enum CreateResult { kFailed = 0, kCreated = 1, kIllegal = 2, kBadLength = 3, kTaken = 4 };

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), which gives one per
// character: three Chinese characters of three bytes each count as 3, not 9.
std::size_t utf8Length(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// An empty name counts as a bad length. The byte-by-byte test cannot hit the inside of a
// multi-byte character, because all bytes of one are 0x80 or above.
int checkName(const std::string& name) {
  if (name.empty() || utf8Length(name) > kMaxNameCharacters) return kBadLength;
  for (unsigned char c : name) {
    if (c < 0x20 || c == ' ' || c == '[' || c == ']' || c == '\\' || c == 0x7f) return kIllegal;
  }
  return kCreated;
}

client::LoginHead head(int code) { return client::LoginHead{code, 0, 0}; }

void teachAccountLogin(World& world, peers::MessageTable& table) {
  table.teach<client::AccountLoginRequest>(
      "account login",
      [&world](peers::GameServer& server, int connection, const client::AccountLoginRequest& asked) {
        // The parts are joined without separators and in this order, so the client must build the
        // same text: account "ann", channel 1 and time 50 give "ann150" followed by the key.
        std::string expected = platform::md5Hex(asked.account + std::to_string(asked.channel) +
                                                std::to_string(asked.time) + world.signingKey);
        if (asked.account.empty() || asked.sign != expected) {
          server.send(connection, head(kRefused));
          return;
        }
        bool hasRoles = false;
        {
          std::lock_guard<std::mutex> lock(world.mutex);
          // Ties the connection to the account. The later login messages take the account from
          // here and not from their own fields, so a refused login, which returns earlier, leaves
          // the connection as it was.
          world.accountByConnection[connection] = asked.account;
          hasRoles = !world.rolesByAccount[asked.account].empty();
        }
        server.send(connection, head(hasRoles ? kHasRoles : kNoRole));
      });
}

void teachRoleList(World& world, peers::MessageTable& table) {
  table.teach<client::RoleListRequest>(
      "role list", [&world](peers::GameServer& server, int connection, const client::RoleListRequest&) {
        client::RoleListAnswer answer;
        {
          std::lock_guard<std::mutex> lock(world.mutex);
          auto account = world.accountByConnection.find(connection);
          // Without an accepted account login the list is sent empty.
          if (account != world.accountByConnection.end()) {
            for (const DemoRole& role : world.rolesByAccount[account->second]) {
              answer.roles.push_back({role.id, role.name, static_cast<std::int8_t>(role.job),
                                      static_cast<std::int8_t>(role.turn),
                                      static_cast<std::int16_t>(role.level)});
            }
          }
        }
        server.send(connection, answer);
      });
}

void teachCreateRole(World& world, peers::MessageTable& table) {
  table.teach<client::CreateRoleRequest>("create role", [&world](peers::GameServer& server, int connection,
                                                                 const client::CreateRoleRequest& asked) {
    int job = asked.job;
    const std::string& name = asked.name;
    int result = job >= 1 && job <= 3 ? checkName(name) : kFailed;
    int id = 0;
    {
      std::lock_guard<std::mutex> lock(world.mutex);
      auto account = world.accountByConnection.find(connection);
      if (account == world.accountByConnection.end()) result = kFailed;
      // Names are unique across all accounts, hence the walk over every owner. Only a verdict of
      // kCreated can turn into kTaken, so an earlier failure keeps its own code.
      for (const auto& [owner, roles] : world.rolesByAccount) {
        for (const DemoRole& role : roles) {
          if (result == kCreated && role.name == name) result = kTaken;
        }
      }
      // Reaching this with kCreated proves that the account was found, so the iterator is valid.
      // The name check and the insertion share one lock; otherwise two connections could both take
      // the same name.
      if (result == kCreated) {
        id = world.nextRoleId++;
        world.rolesByAccount[account->second].push_back(DemoRole{id, name, job, 0, 1});
      }
    }
    // The id is still 0 when the creation was refused.
    server.send(connection, client::CreateRoleAnswer{static_cast<std::int8_t>(result), id});
  });
}

void teachEnterGame(World& world, peers::MessageTable& table) {
  table.teach<client::EnterGameRequest>("enter game", [&world](peers::GameServer& server, int connection,
                                                               const client::EnterGameRequest& asked) {
    // Signed over role id, time and key, again without separators; the account is not part of it.
    std::string expected =
        platform::md5Hex(std::to_string(asked.role_id) + std::to_string(asked.time) + world.signingKey);
    int result = 0;
    if (asked.sign == expected) {
      std::lock_guard<std::mutex> lock(world.mutex);
      auto account = world.accountByConnection.find(connection);
      if (account != world.accountByConnection.end()) {
        // Only the account's own roles are searched, so a correctly signed request for another
        // account's role still answers 0, as a wrong sign does.
        for (const DemoRole& role : world.rolesByAccount[account->second]) {
          if (role.id != asked.role_id) continue;
          world.enteredByConnection[connection] = role;
          result = 1;
        }
      }
    }
    server.send(connection, client::EnterGameAnswer{static_cast<std::int8_t>(result)});
  });
}

}  // namespace

DEVSERVER_TEACHES(teachLogin);
void teachLogin(World& world, peers::MessageTable& table) {
  const char* key = std::getenv("DEVSERVER_LOGIN_KEY");
  // A variable that is set but empty counts as unset. The handlers read the key from the world at
  // each request, so it is stored before they are registered.
  world.signingKey = key != nullptr && *key != '\0' ? key : kDefaultLoginKey;
  teachAccountLogin(world, table);
  teachRoleList(world, table);
  teachCreateRole(world, table);
  teachEnterGame(world, table);
}

}  // namespace devserver
