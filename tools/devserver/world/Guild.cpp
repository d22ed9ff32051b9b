// The guilds of the demo world: the list, search, creation and joining, the
// own guild, the sign-in and donation (which pay from the role's money and
// tell every online member's hall), the members and posts, the settings, the
// shop, the skills and the divine beast. Every connection sees the same guilds.

#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/modules/guild/GuildRecords.h"
#include "client/modules/redPacket/RedPacketRecords.h"
#include "tools/devserver/world/EnteredRole.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/GuildWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

using client::GuildResult;

// The codes travel as one signed byte, so a new code must stay at or below 127.
GuildResult result(int code) { return GuildResult{static_cast<std::int8_t>(code)}; }

// The role ids entered on some connection, and each one's connection.
std::map<int, int> onlineRoles(World& world) {
  // The copy is made under world.mutex and returned, so callers can lock guilds.mutex or send
  // without still holding this lock. It is a snapshot: a role may leave before the caller uses it.
  // If one role id is entered on two connections, the one visited last is kept.
  std::lock_guard lock(world.mutex);
  std::map<int, int> online;
  for (const auto& [connection, role] : world.enteredByConnection) online[role.id] = connection;
  return online;
}

// Only the ids matter to the member list, which marks who is online. It locks world.mutex through
// onlineRoles, so it is called before guilds.mutex is taken.
std::set<int> onlineIds(World& world) {
  std::set<int> ids;
  for (auto [id, connection] : onlineRoles(world)) ids.insert(id);
  return ids;
}

// Adds `coins` and `golds` (negative to pay) to the role on `connection` and tells the client its money;
// false when it cannot pay.
bool pay(World& world, peers::GameServer& server, int connection, long long coins, long long golds,
         DemoRole* after = nullptr) {
  // The callback cannot report a refusal through its own return, so this flag carries the verdict
  // out of it.
  bool paid = false;
  std::optional<DemoRole> changed = changeEnteredRole(world, connection, [&](DemoRole& held) {
    // Both balances are tested before either changes, so a refusal leaves the role untouched. With
    // 300 golds and a payment of -400 the sum is -100, and nothing is taken, not even affordable
    // coins. Reaching exactly 0 is allowed.
    if (held.coins + coins < 0 || held.golds + golds < 0) return;
    held.coins += coins;
    held.golds += golds;
    paid = true;
  });
  if (!changed || !paid) return false;
  // It is written only on success. Callers therefore fill their copy with the role they already
  // read, and a refused payment still leaves them a balance to report.
  if (after) *after = *changed;
  // The money push goes out here, so it reaches the client before the answer the calling handler
  // sends afterwards.
  server.send(connection, currencyPush(world, *changed));
  return true;
}

// The demo world's common packet (its opening grabs a share): a diamond donor hands one to each other
// online member of the guild.
constexpr std::int16_t kDonorPacketKey = 501;

void offerDonorPacket(World& world, peers::GameServer& server, const DemoRole& donor, int guildId) {
  GuildWorld& guilds = world.part<GuildWorld>();
  // The loop walks a snapshot of the online roles and looks up each one's guild, as tellMembers
  // does, since membership is kept by the guilds and not by the connections.
  for (auto [id, connection] : onlineRoles(world)) {
    if (id == donor.id) continue;
    {
      // The lock covers just the membership test and ends with the inner block, so no send happens
      // while the guilds are locked. A role that has left the guild by now is skipped.
      std::lock_guard lock(guilds.mutex);
      DemoGuild* guild = guilds.guildOf(id);
      if (guild == nullptr || guild->id != guildId) continue;
    }
    server.send(connection, client::RedPacketRecord{1, kDonorPacketKey, donor.name,
                                                    static_cast<std::int8_t>(donor.job), 0});
  }
}

// Sends each online member of `guildId` its own-guild record (the hall redraws).
void tellMembers(World& world, peers::GameServer& server, int guildId) {
  GuildWorld& guilds = world.part<GuildWorld>();
  for (auto [id, connection] : onlineRoles(world)) {
    client::GuildOwnAnswer answer;
    {
      // The answer is built under the lock and copied out, then sent without it. It is built anew
      // for each member because ownAnswer depends on the role id.
      std::lock_guard lock(guilds.mutex);
      DemoGuild* guild = guilds.guildOf(id);
      if (guild == nullptr || guild->id != guildId) continue;
      answer = guilds.ownAnswer(id);
    }
    server.send(connection, answer);
  }
}

// The handlers keep references to the world and its guilds and run long after this function
// returns, so the world must outlive the table.
void teachListAndJoin(World& world, peers::MessageTable& table) {
  GuildWorld& guilds = world.part<GuildWorld>();
  table.teach<client::GuildAsk, 18000>(
      "guild list", [&guilds](peers::GameServer& server, int connection, const client::GuildAsk&) {
        std::lock_guard lock(guilds.mutex);
        server.send(connection, client::GuildListAnswer{guilds.list()});
      });
  table.teach<client::GuildAsk, 18001>(
      "guild list refresh", [&guilds](peers::GameServer& server, int connection, const client::GuildAsk&) {
        std::lock_guard lock(guilds.mutex);
        // The same record type answers both the refresh and the search, so the message number has
        // to be named at the send for the client to tell them apart.
        server.send<18001>(connection, client::GuildFoundAnswer{1, guilds.list()});
      });
  table.teach<client::GuildTextRequest, 18002>(
      "guild search",
      [&guilds](peers::GameServer& server, int connection, const client::GuildTextRequest& asked) {
        std::lock_guard lock(guilds.mutex);
        // The result stays 1 even when nothing matches; the client then sees an empty list. An
        // empty search text also finds nothing, although it would be a substring of every name.
        // Otherwise a row matches by part of its name or by its whole id: "88" finds guild 88 but
        // not guild 188, unless that guild's name contains "88".
        client::GuildFoundAnswer answer{1, {}};
        for (const client::GuildListVo& row : guilds.list())
          if (!asked.text.empty() && (row.guildName.find(asked.text) != std::string::npos ||
                                      std::to_string(row.guildId) == asked.text))
            answer.guilds.push_back(row);
        server.send<18002>(connection, answer);
      });
  table.teach<client::GuildTextRequest, 18003>(
      "guild creation",
      [&world, &guilds](peers::GameServer& server, int connection, const client::GuildTextRequest& asked) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        // Too few golds are refused with 6 before the guild is created, so this refusal leaves no
        // guild behind. Donation uses the same code for the same reason.
        if (role->golds < GuildWorld::kCreatePrice) return void(server.send<18003>(connection, result(6)));
        int code = 0;
        {
          std::lock_guard lock(guilds.mutex);
          code = guilds.create(*role, asked.text);
        }
        // The price is charged only when create answers 1, so its refusals cost nothing. The guild
        // lock has ended by then, because pay works on the role and sends to the client.
        if (code == 1) pay(world, server, connection, 0, -GuildWorld::kCreatePrice);
        server.send<18003>(connection, result(code));
      });
  table.teach<client::GuildJoinRequest>(
      "guild application",
      [&world, &guilds](peers::GameServer& server, int connection, const client::GuildJoinRequest& asked) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        int code = 0;
        {
          std::lock_guard lock(guilds.mutex);
          auto found = guilds.guilds.find(asked.guildId);
          // The applicant's strength is estimated from the level alone: level 50 gives 1000 + 50 *
          // 80 = 5000. A guild asking 5000 lets it through to join, one asking 5001 answers 17. An
          // unknown guild id skips this test and is left to join to judge.
          if (found != guilds.guilds.end() && 1000 + role->level * 80 < found->second.joinFight)
            code = 17;
          else
            code = guilds.join(*role, asked.guildId);
        }
        server.send<18016>(connection, result(code));
        // tellMembers locks guilds.mutex itself, so it must stay outside the block above, or the
        // thread would wait on its own lock.
        if (code == 1) tellMembers(world, server, asked.guildId);
      });
}

void teachOwnGuild(World& world, peers::MessageTable& table) {
  GuildWorld& guilds = world.part<GuildWorld>();
  table.teach<client::GuildAsk, 18004>(
      "own guild", [&world, &guilds](peers::GameServer& server, int connection, const client::GuildAsk&) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        client::GuildOwnAnswer answer;
        {
          std::lock_guard lock(guilds.mutex);
          // ownAnswer is called even for a role without a guild, so it also decides what such a
          // client is told.
          answer = guilds.ownAnswer(role->id);
        }
        server.send(connection, answer);
      });
  table.teach<client::GuildAsk, 18005>(
      "guild sign-in", [&world, &guilds](peers::GameServer& server, int connection, const client::GuildAsk&) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        int code = 1;
        {
          std::lock_guard lock(guilds.mutex);
          // The guild test comes first so that a role without a guild does not use up its sign-in.
          // The insert both tests and marks: its second is false when the id was already there.
          // The mark belongs to the role, not to the guild.
          if (!guilds.guildOf(role->id))
            code = 2;
          else if (!guilds.signedToday.insert(role->id).second)
            code = 3;
        }
        // It starts as the role read above, so a refused sign-in still reports the current coins,
        // with 0 as the amount gained.
        DemoRole after = *role;
        if (code == 1) pay(world, server, connection, GuildWorld::kSignCoins, 0, &after);
        server.send(connection, client::GuildSignAnswer{static_cast<std::int8_t>(code),
                                                        code == 1 ? GuildWorld::kSignCoins : 0,
                                                        static_cast<std::uint32_t>(after.coins)});
      });
  table.teach<client::GuildDonateRequest>(
      "guild donation",
      [&world, &guilds](peers::GameServer& server, int connection, const client::GuildDonateRequest& asked) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        struct Tier {
          int coins, golds, build, exp, money;
        };
        // Each row is the price in coins and golds, then the contribution for the donor, and the
        // exp and money for the guild. A request must match both prices exactly: 0 coins and 400
        // golds gives 20, 600 and 60, while 1 coin and 400 golds matches no row and is answered 7.
        const Tier tiers[] = {{20000, 0, 10, 300, 30}, {0, 400, 20, 600, 60}, {0, 2000, 60, 1500, 150}};
        const Tier* tier = nullptr;
        for (const Tier& t : tiers)
          if (t.coins == asked.coins && t.golds == asked.golds) tier = &t;
        client::GuildDonateAnswer answer;
        int guildId = 0;
        {
          std::lock_guard lock(guilds.mutex);
          DemoGuild* guild = guilds.guildOf(role->id);
          // The contribution is filled in before the checks so that a refusal reports it too. The
          // lookup creates an entry of 0 for a role seen for the first time.
          answer.ownBuild = guilds.ownBuild[role->id];
          // The order matters: tier is tested for null before the price checks read through it.
          // The donor is marked only in the last branch, so a refusal does not use up the
          // donation.
          if (guild == nullptr)
            answer.result = 2;
          else if (tier == nullptr)
            answer.result = 7;
          else if (guilds.donatedToday.count(role->id))
            answer.result = 4;
          else if (role->coins < tier->coins)
            answer.result = 5;
          else if (role->golds < tier->golds)
            answer.result = 6;
          else {
            answer.result = 1;
            guilds.donatedToday.insert(role->id);
            guild->money += tier->money;
            guild->exp += tier->exp;
            // One donation may be enough for several levels, hence the loop. The exp is taken off
            // before the level rises, so the amount subtracted is the one just tested; the
            // remainder counts towards the next level.
            while (guild->exp >= guild->needExp()) {
              guild->exp -= guild->needExp();
              ++guild->level;
            }
            // The addition runs first and the new total is then copied into the answer, so the
            // client gets the contribution including this gift.
            answer.ownBuild = guilds.ownBuild[role->id] += tier->build;
            answer.moneyGained = tier->money;
            answer.buildGained = tier->build;
            // The id is copied out because the guild must not be read after the lock ends. It also
            // serves as the success mark: 0 means the donation was refused.
            guildId = guild->id;
          }
        }
        DemoRole after = *role;
        // The prices are stored as positive numbers and negated here, since pay adds what it is
        // given. On success it also refreshes the balances reported below.
        if (answer.result == 1) pay(world, server, connection, -tier->coins, -tier->golds, &after);
        answer.coins = static_cast<std::uint32_t>(after.coins);
        answer.golds = static_cast<std::uint32_t>(after.golds);
        server.send(connection, answer);
        if (guildId == 0) return;
        tellMembers(world, server, guildId);
        // Only the tiers paid in golds hand out packets. By now a tier has matched, so this means
        // 400 or 2000 golds.
        if (asked.golds > 0) offerDonorPacket(world, server, *role, guildId);
      });
}

void teachMembers(World& world, peers::MessageTable& table) {
  GuildWorld& guilds = world.part<GuildWorld>();
  table.teach<client::GuildAsk, 18011>(
      "guild members", [&world, &guilds](peers::GameServer& server, int connection, const client::GuildAsk&) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        // The online ids are gathered before guilds.mutex is locked, so world.mutex is never taken
        // inside it. Keep this order; nesting the two locks would invite a deadlock with code that
        // nests them the other way.
        std::set<int> online = onlineIds(world);
        std::lock_guard lock(guilds.mutex);
        DemoGuild* guild = guilds.guildOf(role->id);
        server.send(connection, guild ? guilds.people(*guild, online) : client::GuildPeopleAnswer{});
      });
  table.teach<client::GuildActionAsk, 18012>(
      "leave the guild",
      [&world, &guilds](peers::GameServer& server, int connection, const client::GuildActionAsk&) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        std::lock_guard lock(guilds.mutex);
        DemoGuild* guild = guilds.guildOf(role->id);
        // Position 1 is the leader. Alone in the guild the leader may leave; with a second member
        // the code is 0 and nothing changes. A role without a guild has no self here and gets
        // whatever code leave returns.
        const GuildMember* self = guild ? guild->member(role->id) : nullptr;
        // A leader with members hands the guild over first.
        int code = self && self->pos == 1 && guild->members.size() > 1 ? 0 : guilds.leave(role->id);
        server.send<18012>(connection, result(code));
      });
  table.teach<client::GuildMemberRequest>(
      "remove a guild member",
      [&world, &guilds](peers::GameServer& server, int connection, const client::GuildMemberRequest& asked) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        std::lock_guard lock(guilds.mutex);
        DemoGuild* guild = guilds.guildOf(role->id);
        const GuildMember* self = guild ? guild->member(role->id) : nullptr;
        GuildMember* target = guild ? guild->member(asked.peopleId) : nullptr;
        int code = 1;
        // A lower position number means a higher rank, and only 1 and 2 may remove. The target is
        // looked up in the asker's own guild, so a member of another guild gives 20. The self test
        // precedes the rank tests, so a leader naming himself gets 27 and not 21. Position 2
        // cannot remove another 2; the leader can.
        if (!self)
          code = 2;
        else if (self->pos > 2)
          code = 18;
        else if (!target)
          code = 20;
        else if (target->roleId == role->id)
          code = 27;
        else if (target->pos == 1)
          code = 21;
        else if (target->pos == 2 && self->pos != 1)
          code = 22;
        if (code == 1) guilds.leave(asked.peopleId);
        server.send<18015>(connection, result(code));
      });
  table.teach<client::GuildAppointRequest>(
      "appoint a guild member",
      [&world, &guilds](peers::GameServer& server, int connection, const client::GuildAppointRequest& asked) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        std::lock_guard lock(guilds.mutex);
        DemoGuild* guild = guilds.guildOf(role->id);
        GuildMember* self = guild ? guild->member(role->id) : nullptr;
        GuildMember* target = guild ? guild->member(asked.peopleId) : nullptr;
        int code = 1;
        // Only the leader appoints. Asking for the position the target already has is refused,
        // with 33 for position 2 and 32 for the others; this also catches a leader handing
        // leadership to himself.
        if (!self)
          code = 2;
        else if (self->pos != 1)
          code = 28;
        else if (!target)
          code = 29;
        else if (asked.pos == target->pos)
          code = asked.pos == 2 ? 33 : 32;
        if (code == 1) {
          // Handing over leadership lowers the old leader to 3 in the same step, under the same
          // lock, so the guild does not end up with two leaders.
          if (asked.pos == 1) self->pos = 3;
          target->pos = asked.pos;
        }
        server.send<18017>(connection, result(code));
      });
  table.teach<client::GuildConditionRequest>(
      "guild entry condition", [&world, &guilds](peers::GameServer& server, int connection,
                                                 const client::GuildConditionRequest& asked) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        std::lock_guard lock(guilds.mutex);
        DemoGuild* guild = guilds.guildOf(role->id);
        const GuildMember* self = guild ? guild->member(role->id) : nullptr;
        client::GuildConditionAnswer answer{1, asked.score, 0};
        if (!self)
          answer.result = 2;
        else if (self->pos > 2)
          answer.result = 12;
        else if (asked.score < 0)
          answer.result = 13;
        else
          guild->joinFight = asked.score;
        // The answer carries the value in force, not the one asked for. If the guild demands 5000
        // and a leader sends -1, the result is 13 and the score 5000. Without a guild the asked
        // score is simply echoed.
        if (guild) answer.score = guild->joinFight;
        server.send(connection, answer);
      });
  table.teach<client::GuildTextRequest, 18014>(
      "guild notice",
      [&world, &guilds](peers::GameServer& server, int connection, const client::GuildTextRequest& asked) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        std::lock_guard lock(guilds.mutex);
        DemoGuild* guild = guilds.guildOf(role->id);
        const GuildMember* self = guild ? guild->member(role->id) : nullptr;
        client::GuildNoticeAnswer answer{1, asked.text};
        // A non-null self implies a non-null guild, which the last branch relies on. The length is
        // counted in bytes: 150 pass, which is 50 characters when each takes three bytes in UTF-8.
        // As with the entry condition, a refusal returns the notice in force.
        if (!self)
          answer.result = 2;
        else if (self->pos > 2)
          answer.result = 12;
        else if (asked.text.size() > 150)
          answer.result = 35;
        else
          guild->notice = asked.text;
        if (guild) answer.notice = guild->notice;
        server.send(connection, answer);
      });
}

}  // namespace

// Defined in GuildStore.cpp and declared here rather than in a header, so both signatures must be
// changed together. It stands outside the unnamed namespace because it is linked across files.
void teachGuildStore(World& world, peers::MessageTable& table);

// The macro on the next line names the function, so it has to be declared first.
void teachGuild(World& world, peers::MessageTable& table);
DEVSERVER_TEACHES(teachGuild);
void teachGuild(World& world, peers::MessageTable& table) {
  teachListAndJoin(world, table);
  teachOwnGuild(world, table);
  teachMembers(world, table);
  // The shop, skills and beast have no DEVSERVER_TEACHES line of their own; without this call
  // their messages would have no handlers.
  teachGuildStore(world, table);
}

}  // namespace devserver
