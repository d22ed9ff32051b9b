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

#include "client/modules/login/LoginRecords.h"
#include "platform/Json.h"
#include "support/Console.h"
#include "tools/devserver/world/AccountWorld.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

const std::string& lastText(const client::ChannelLoginPair& asked) { return asked.second; }
const std::string& lastText(const client::ChannelLoginTriple& asked) { return asked.third; }

enum HeadCode { kNoRole = 0, kHasRoles = 1 };

std::string accountOf(const std::string& channel, const std::string& firstValue) {
  return "ch" + channel + "_" + firstValue;
}

// Logs `account` in on `connection`; the head of the answer.
client::LoginHead acceptedHead(World& world, int connection, const std::string& account) {
  bool hasRoles = false;
  {
    std::lock_guard<std::mutex> lock(world.mutex);
    world.accountByConnection[connection] = account;
    hasRoles = !world.rolesByAccount[account].empty();
  }
  return client::LoginHead{hasRoles ? kHasRoles : kNoRole, 0, 0};
}

// Teaches channel login `Id`: `reply` makes the answer for the request, its account id filled
// (nothing: no answer); the account is logged in and the head says whether it has roles.
template <int Id, class Request, class Reply>
void teachChannel(World& world, peers::MessageTable& table, const char* name, Reply reply) {
  table.teach<Request, Id>(name,
                           [&world, reply](peers::GameServer& server, int connection, const Request& asked) {
                             auto answer = reply(asked);
                             if (!answer) return;
                             answer->head = acceptedHead(world, connection, answer->account_id);
                             server.send<Id>(connection, *answer);
                           });
}

// An iOS channel's login: its values, then the channel id; the answer is the account id alone.
template <int Id, class Request>
void teachIosChannel(World& world, peers::MessageTable& table, const char* name) {
  teachChannel<Id, Request>(world, table, name, [](const Request& asked) {
    client::LoginAccountAnswer answer;
    answer.account_id = accountOf(lastText(asked), asked.first);
    return std::optional(answer);
  });
}

// A ticket login of the App Store edition: the ticket the account service gave names the user.
std::optional<std::string> ticketUser(const client::ChannelLoginPair& asked) {
  std::optional<std::string> user = userOfTicket(asked.first);
  if (!user) console::print("devserver: ticket login with an unknown ticket; no answer");
  return user;
}

}  // namespace

DEVSERVER_TEACHES(teachChannelLogin);
void teachChannelLogin(World& world, peers::MessageTable& table) {
  using Pair = client::ChannelLoginPair;
  using Triple = client::ChannelLoginTriple;
  teachChannel<10101, Triple>(world, table, "android channel login", [](const Triple& asked) {
    client::LoginJsonAnswer answer;
    answer.account_id = accountOf(asked.third, asked.first);
    nlohmann::json content = {
        {"content", {{"user_id", asked.first}, {"access_token", "token-" + answer.account_id}}}};
    answer.json = platform::dumpJson(content);
    return std::optional(answer);
  });
  teachChannel<10120, Pair>(world, table, "union channel login", [](const Pair& asked) {
    client::LoginTokenAnswer answer;
    answer.account_id = accountOf(asked.second, asked.first);
    answer.access_token = "token-" + answer.account_id;
    return std::optional(answer);
  });
  teachChannel<10100, Pair>(world, table, "ticket login", [](const Pair& asked) {
    std::optional<client::LoginTokenAnswer> answer;
    if (std::optional<std::string> user = ticketUser(asked)) {
      answer.emplace();
      answer->account_id = "as_" + *user;
      answer->access_token = "token-" + answer->account_id;
    }
    return answer;
  });
  teachChannel<10195, Pair>(world, table, "ticket login (edition 2)", [](const Pair& asked) {
    std::optional<client::LoginJsonAnswer> answer;
    if (std::optional<std::string> user = ticketUser(asked)) {
      answer.emplace();
      answer->account_id = "as_" + *user;
      nlohmann::json content = {
          {"content", {{"user_id", *user}, {"access_token", "token-" + answer->account_id}}}};
      answer->json = content.dump();
    }
    return answer;
  });
  teachIosChannel<10102, Triple>(world, table, "XY login");
  teachIosChannel<10103, Pair>(world, table, "As login");
  teachIosChannel<10104, Triple>(world, table, "ND login");
  teachIosChannel<10105, Triple>(world, table, "IIapple login");
  teachIosChannel<10106, Pair>(world, table, "HM login");
  teachIosChannel<10107, Pair>(world, table, "TB login");
  teachIosChannel<10108, Pair>(world, table, "PP login");
  teachIosChannel<10109, Pair>(world, table, "KY login");
  teachIosChannel<10110, Pair>(world, table, "iTools login");
  teachIosChannel<10111, Triple>(world, table, "LE login");
}

}  // namespace devserver
