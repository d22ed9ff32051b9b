// The channel builds' login messages: every channel request is accepted, the
// account id is made from the channel and its first login value and becomes
// the connection's account of the login world, and the answer's head says
// whether that account has roles (the role list follows) or none (role
// creation follows).

#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "support/Console.h"
#include "tools/devserver/world/AccountWorld.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

enum HeadCode { kNoRole = 0, kHasRoles = 1 };

struct ChannelRequest {
  int messageId;
  const char* name;
  int fieldCount;
};

// The iOS channels' requests: their values, then the channel id.
constexpr ChannelRequest kIosRequests[] = {
    {10102, "XY login", 3},     {10103, "As login", 2}, {10104, "ND login", 3}, {10105, "IIapple login", 2},
    {10106, "HM login", 2},     {10107, "TB login", 2}, {10108, "PP login", 2}, {10109, "KY login", 2},
    {10110, "iTools login", 2}, {10111, "LE login", 3}};

// The request's text fields; nothing when the body holds fewer.
std::optional<std::vector<std::string>> textFields(const peers::ReceivedMessage& message, int count) {
  platform::MessageReader reader = message.reader();
  reader.quiet();
  platform::Fields fields = reader.readFmt(std::string(static_cast<std::size_t>(count), 's'));
  if (reader.overran()) return std::nullopt;
  std::vector<std::string> texts;
  for (const auto& field : fields) texts.push_back(field.asText());
  return texts;
}

std::string accountOf(const std::string& channel, const std::string& firstValue) {
  return "ch" + channel + "_" + firstValue;
}

// Logs `account` in on the message's connection; the head of the answer.
platform::MessageWriter acceptedHead(World& world, const peers::ReceivedMessage& message,
                                     const std::string& account) {
  bool hasRoles = false;
  {
    std::lock_guard<std::mutex> lock(world.mutex);
    world.accountByConnection[message.connection] = account;
    hasRoles = !world.rolesByAccount[account].empty();
  }
  return peers::makeMessage(message.messageId, "ici",
                            {static_cast<int>(hasRoles ? kHasRoles : kNoRole), 0, 0});
}

}  // namespace

DEVSERVER_TEACHES(teachChannelLogin);
void teachChannelLogin(World& world, peers::MessageTable& table) {
  table.teach(10101, "android channel login", "sss",
              [&world](peers::GameServer& server, const peers::ReceivedMessage& m) {
                auto fields = textFields(m, 3);
                if (!fields) return;
                std::string account = accountOf((*fields)[2], (*fields)[0]);
                nlohmann::json content = {
                    {"content", {{"user_id", (*fields)[0]}, {"access_token", "token-" + account}}}};
                platform::MessageWriter answer = acceptedHead(world, m, account);
                answer.writeFmt("ss", {account, platform::dumpJson(content)});
                server.send(m.connection, answer);
              });
  table.teach(10120, "union channel login", "ss",
              [&world](peers::GameServer& server, const peers::ReceivedMessage& m) {
                auto fields = textFields(m, 2);
                if (!fields) return;
                std::string account = accountOf((*fields)[1], (*fields)[0]);
                platform::MessageWriter answer = acceptedHead(world, m, account);
                answer.writeFmt("ss", {account, "token-" + account});
                server.send(m.connection, answer);
              });
  // The App Store edition's ticket logins: the ticket the account service gave names the user.
  for (int id : {10100, 10195}) {
    table.teach(id, id == 10100 ? "ticket login" : "ticket login (edition 2)", "ss",
                [&world, id](peers::GameServer& server, const peers::ReceivedMessage& m) {
                  auto fields = textFields(m, 2);
                  if (!fields) return;
                  std::optional<std::string> user = userOfTicket((*fields)[0]);
                  if (!user) {
                    console::print("devserver: ticket login with an unknown ticket; no answer");
                    return;
                  }
                  std::string account = "as_" + *user;
                  platform::MessageWriter answer = acceptedHead(world, m, account);
                  std::string token = "token-" + account;
                  nlohmann::json content = {{"content", {{"user_id", *user}, {"access_token", token}}}};
                  answer.writeFmt("ss", {account, id == 10100 ? token : content.dump()});
                  server.send(m.connection, answer);
                });
  }
  for (const ChannelRequest& request : kIosRequests) {
    int count = request.fieldCount;
    table.teach(request.messageId, request.name, std::string(static_cast<std::size_t>(count), 's'),
                [&world, count](peers::GameServer& server, const peers::ReceivedMessage& m) {
                  auto fields = textFields(m, count);
                  if (!fields) return;
                  std::string account = accountOf(fields->back(), fields->front());
                  platform::MessageWriter answer = acceptedHead(world, m, account);
                  answer.writeFmt("s", {account});
                  server.send(m.connection, answer);
                });
  }
}

}  // namespace devserver
