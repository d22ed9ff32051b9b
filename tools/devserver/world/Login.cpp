// The login road of the demo world: the account login (10000) with its sign,
// the role list (10002), role creation with the name checks (10003) and
// entering the game (10004), for any account.

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/crypto/Digest.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

// The client's default signing key of the login messages.
constexpr const char* kDefaultLoginKey = "0123456789abcdef0123456789abcdef";
constexpr std::size_t kMaxNameCharacters = 6;

enum HeadCode { kRefused = -1, kNoRole = 0, kHasRoles = 1 };
enum CreateResult { kFailed = 0, kCreated = 1, kIllegal = 2, kBadLength = 3, kTaken = 4 };

std::size_t utf8Length(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

int checkName(const std::string& name) {
  if (name.empty() || utf8Length(name) > kMaxNameCharacters) return kBadLength;
  for (unsigned char c : name) {
    if (c < 0x20 || c == ' ' || c == '[' || c == ']' || c == '\\' || c == 0x7f) return kIllegal;
  }
  return kCreated;
}

platform::MessageWriter head(int code) { return peers::makeMessage(10000, "ici", {code, 0, 0}); }

// Reads `format` from the message; nothing when the body is shorter.
std::optional<platform::Fields> fieldsOf(const peers::ReceivedMessage& message, std::string_view format) {
  platform::MessageReader reader = message.reader();
  reader.quiet();
  platform::Fields fields = reader.readFmt(format);
  if (reader.overran()) return std::nullopt;
  return fields;
}

void teachAccountLogin(World& world, peers::MessageTable& table) {
  table.teach(
      10000, "account login", "ishs", [&world](peers::GameServer& server, const peers::ReceivedMessage& m) {
        auto fields = fieldsOf(m, "ishs");
        if (!fields) return;
        long long time = (*fields)[0].asInt();
        std::string account = (*fields)[1].asText();
        long long channel = (*fields)[2].asInt();
        std::string sign = (*fields)[3].asText();
        std::string expected =
            platform::md5Hex(account + std::to_string(channel) + std::to_string(time) + world.signingKey);
        if (account.empty() || sign != expected) {
          server.send(m.connection, head(kRefused));
          return;
        }
        bool hasRoles = false;
        {
          std::lock_guard<std::mutex> lock(world.mutex);
          world.accountByConnection[m.connection] = account;
          hasRoles = !world.rolesByAccount[account].empty();
        }
        server.send(m.connection, head(hasRoles ? kHasRoles : kNoRole));
      });
}

void teachRoleList(World& world, peers::MessageTable& table) {
  table.teach(10002, "role list", "", [&world](peers::GameServer& server, const peers::ReceivedMessage& m) {
    std::vector<platform::Fields> rows;
    {
      std::lock_guard<std::mutex> lock(world.mutex);
      auto account = world.accountByConnection.find(m.connection);
      if (account != world.accountByConnection.end()) {
        for (const DemoRole& role : world.rolesByAccount[account->second]) {
          rows.push_back({role.id, role.name, role.job, role.turn, role.level});
        }
      }
    }
    platform::MessageWriter answer(10002);
    answer.writeList("iscch", rows);
    server.send(m.connection, answer);
  });
}

void teachCreateRole(World& world, peers::MessageTable& table) {
  table.teach(10003, "create role", "ccsshss",
              [&world](peers::GameServer& server, const peers::ReceivedMessage& m) {
                auto fields = fieldsOf(m, "ccsshss");
                if (!fields) return;
                int job = static_cast<int>((*fields)[0].asInt());
                std::string name = (*fields)[2].asText();
                int result = job >= 1 && job <= 3 ? checkName(name) : kFailed;
                int id = 0;
                {
                  std::lock_guard<std::mutex> lock(world.mutex);
                  auto account = world.accountByConnection.find(m.connection);
                  if (account == world.accountByConnection.end()) result = kFailed;
                  for (const auto& [owner, roles] : world.rolesByAccount) {
                    for (const DemoRole& role : roles) {
                      if (result == kCreated && role.name == name) result = kTaken;
                    }
                  }
                  if (result == kCreated) {
                    id = world.nextRoleId++;
                    world.rolesByAccount[account->second].push_back(DemoRole{id, name, job, 0, 1});
                  }
                }
                server.send(m.connection, peers::makeMessage(10003, "ci", {result, id}));
              });
}

void teachEnterGame(World& world, peers::MessageTable& table) {
  table.teach(10004, "enter game", "iis",
              [&world](peers::GameServer& server, const peers::ReceivedMessage& m) {
                auto fields = fieldsOf(m, "iis");
                if (!fields) return;
                long long roleId = (*fields)[0].asInt();
                long long time = (*fields)[1].asInt();
                std::string expected =
                    platform::md5Hex(std::to_string(roleId) + std::to_string(time) + world.signingKey);
                int result = 0;
                if ((*fields)[2].asText() == expected) {
                  std::lock_guard<std::mutex> lock(world.mutex);
                  auto account = world.accountByConnection.find(m.connection);
                  if (account != world.accountByConnection.end()) {
                    for (const DemoRole& role : world.rolesByAccount[account->second]) {
                      if (role.id != roleId) continue;
                      world.enteredByConnection[m.connection] = role;
                      result = 1;
                    }
                  }
                }
                server.send(m.connection, peers::makeMessage(10004, "c", {result}));
              });
}

}  // namespace

DEVSERVER_TEACHES(teachLogin);
void teachLogin(World& world, peers::MessageTable& table) {
  const char* key = std::getenv("DEVSERVER_LOGIN_KEY");
  world.signingKey = key != nullptr && *key != '\0' ? key : kDefaultLoginKey;
  teachAccountLogin(world, table);
  teachRoleList(world, table);
  teachCreateRole(world, table);
  teachEnterGame(world, table);
}

}  // namespace devserver
