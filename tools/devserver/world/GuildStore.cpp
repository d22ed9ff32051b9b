// The guild's shop (bought with contribution), skills and skill academy, and
// divine beast (summoned by the leaders, blessed once a cool-down, fought by
// the members who join) in the demo world.

#include <mutex>
#include <optional>

#include "client/modules/guild/GuildRecords.h"
#include "tools/devserver/world/EnteredRole.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/GuildWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

// The order here is the order of the shelf. The ids must stay distinct, because a purchase charges
// for every entry with the asked id.
constexpr std::int32_t kStock[] = {10001, 10002, 10003, 10004, 1005, 1006};

// Guild.cpp has a helper of the same name; both sit in unnamed namespaces, so they do not clash
// when linked.
client::GuildResult result(int code) { return client::GuildResult{static_cast<std::int8_t>(code)}; }

// Nothing is stored: the stock is computed from the shop level whenever it is needed, so the list
// shown and the price charged agree while the level stays the same. At shop level 1, item 10001
// costs 20 + 10 * 1 + 5 = 35, item 10004 costs 20 + 10 * 4 + 5 = 65 and item 1005 costs 20 + 0 + 5
// = 25. Each shop level adds 5 to every price.
std::vector<client::GuildShopVo> stockOf(const DemoGuild& guild) {
  std::vector<client::GuildShopVo> stock;
  for (std::int32_t typeId : kStock) stock.push_back({typeId, 20 + 10 * (typeId % 5) + 5 * guild.shopLv});
  return stock;
}

// It accepts a null guild and answers false, as for a role that is not a member. Positions 1 and 2
// count as leading, the same limit the member handlers apply.
bool leads(DemoGuild* guild, int roleId) {
  const GuildMember* self = guild ? guild->member(roleId) : nullptr;
  return self && self->pos <= 2;
}

// Two purses are involved: buying and refreshing spend the role's own contribution, while
// upgrading spends the guild's money. Each handler checks and charges under one hold of
// guilds.mutex, so no other purchase can slip between the two.
void teachShop(World& world, peers::MessageTable& table) {
  GuildWorld& guilds = world.part<GuildWorld>();
  table.teach<client::GuildAsk, 18007>(
      "guild shop", [&world, &guilds](peers::GameServer& server, int connection, const client::GuildAsk&) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        std::lock_guard lock(guilds.mutex);
        DemoGuild* guild = guilds.guildOf(role->id);
        client::GuildShopAnswer answer;
        answer.result = guild ? 1 : 2;
        // The contribution is kept by role id, so it is reported even to a role without a guild.
        answer.ownBuild = guilds.ownBuild[role->id];
        if (guild) {
          answer.stock = stockOf(*guild);
          // The upgrade handler computes this cost again for itself, and the refresh handler has
          // its own 10. A price changed here alone would show the client one number and charge
          // another.
          answer.upgradeCost = 1000 * guild->shopLv;
          answer.refreshCost = 10;
        }
        server.send(connection, answer);
      });
  table.teach<client::GuildAsk, 18008>(
      "guild shop refresh",
      [&world, &guilds](peers::GameServer& server, int connection, const client::GuildAsk&) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        std::lock_guard lock(guilds.mutex);
        DemoGuild* guild = guilds.guildOf(role->id);
        client::GuildShopRefreshAnswer answer;
        // A reference into the map, so the subtraction below changes the stored contribution. A
        // role without an entry gets one holding 0.
        int& build = guilds.ownBuild[role->id];
        // No guild gives 2, less than 10 contribution gives 9, and only a result of 1 is charged.
        // Exactly 10 is enough and leaves 0.
        answer.result = !guild ? 2 : build < 10 ? 9 : 1;
        if (answer.result == 1) build -= 10;
        if (guild) answer.stock = stockOf(*guild);
        server.send(connection, answer);
      });
  table.teach<client::GuildIdRequest, 18009>(
      "guild shop purchase",
      [&world, &guilds](peers::GameServer& server, int connection, const client::GuildIdRequest& asked) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        std::lock_guard lock(guilds.mutex);
        DemoGuild* guild = guilds.guildOf(role->id);
        client::GuildBuyAnswer answer;
        int& build = guilds.ownBuild[role->id];
        // For a member the result starts at 8 and keeps that value if the asked id is not in the
        // stock. A match replaces it with 9 or 1.
        answer.result = guild ? 8 : 2;
        if (guild)
          for (const client::GuildShopVo& entry : stockOf(*guild))
            if (entry.typeId == asked.id) answer.result = build < entry.needBuild ? 9 : 1;
        // The stock is walked again to find the price. With 40 contribution at shop level 1, item
        // 10001 costs 35 and leaves 5, which the answer then reports.
        if (answer.result == 1) {
          for (const client::GuildShopVo& entry : stockOf(*guild))
            if (entry.typeId == asked.id) build -= entry.needBuild;
          answer.typeId = asked.id;
          answer.count = 1;
        }
        answer.ownBuild = build;
        server.send(connection, answer);
      });
  table.teach<client::GuildAsk, 18010>(
      "guild shop upgrade",
      [&world, &guilds](peers::GameServer& server, int connection, const client::GuildAsk&) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        std::lock_guard lock(guilds.mutex);
        DemoGuild* guild = guilds.guildOf(role->id);
        client::GuildShopUpgradeAnswer answer;
        // The tests run from the asker to the guild: membership, rank, the cap at level 10, then
        // money. The guild is only changed in the last branch.
        if (!guild)
          answer.result = 2;
        else if (!leads(guild, role->id))
          answer.result = 47;
        else if (guild->shopLv >= 10)
          answer.result = 11;
        else if (guild->money < 1000 * guild->shopLv)
          answer.result = 10;
        else {
          // The money is taken before the level rises, since the price depends on the old level. A
          // level 3 shop with 3500 in the guild pays 3000, keeps 500 and becomes level 4.
          guild->money -= 1000 * guild->shopLv;
          ++guild->shopLv;
          answer.result = 1;
        }
        // Level and money are filled in on refusals as well, so the client can show the true state
        // either way.
        if (guild) {
          answer.level = static_cast<std::int8_t>(guild->shopLv);
          answer.money = guild->money;
        }
        server.send(connection, answer);
      });
}

void teachSkills(World& world, peers::MessageTable& table) {
  GuildWorld& guilds = world.part<GuildWorld>();
  table.teach<client::GuildActionAsk, 18020>(
      "guild skills",
      [&world, &guilds](peers::GameServer& server, int connection, const client::GuildActionAsk&) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        std::lock_guard lock(guilds.mutex);
        DemoGuild* guild = guilds.guildOf(role->id);
        server.send(connection, guild ? guilds.skills(*guild, role->id) : client::GuildSkillAnswer{});
      });
  table.teach<client::GuildIdRequest, 18018>(
      "learn a guild skill",
      [&world, &guilds](peers::GameServer& server, int connection, const client::GuildIdRequest& asked) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        std::lock_guard lock(guilds.mutex);
        DemoGuild* guild = guilds.guildOf(role->id);
        // The early answer is needed because skills takes a guild by reference and could not be
        // called with a null one.
        if (!guild) return void(server.send<18018>(connection, result(2)));
        // Computed for this role and guild before the change, so it holds the requirements of the
        // next step to learn, not those after it.
        client::GuildSkillAnswer now = guilds.skills(*guild, role->id);
        // This code stands when no skill has the asked id.
        int code = 36;
        for (const client::GuildSkillVo& skill : now.skills) {
          if (skill.skillId != asked.id) continue;
          int& build = guilds.ownBuild[role->id];
          // The academy is tested before the contribution, so a role lacking both is told 37 and
          // not 9. Meeting either requirement exactly is enough.
          if (skill.needLv > guild->skillLv)
            code = 37;
          else if (build < skill.needBuild)
            code = 9;
          else {
            build -= skill.needBuild;
            // Both lookups create what is missing, so a first lesson takes the skill from 0 to 1.
            ++guilds.skillLevels[role->id][skill.skillId];
            code = 1;
          }
        }
        server.send<18018>(connection, result(code));
      });
  table.teach<client::GuildActionAsk, 18019>(
      "raise the skill academy",
      [&world, &guilds](peers::GameServer& server, int connection, const client::GuildActionAsk&) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        std::lock_guard lock(guilds.mutex);
        DemoGuild* guild = guilds.guildOf(role->id);
        client::GuildAcademyAnswer answer;
        // The same ladder as the shop upgrade, but a member without the rank gets 38 here instead
        // of 47.
        if (!guild)
          answer.result = 2;
        else if (!leads(guild, role->id))
          answer.result = 38;
        else if (guild->money < 1000 * guild->skillLv)
          answer.result = 10;
        else {
          // The cost is read from the old level, so it must come before the increment: level 2
          // with 2500 in the guild pays 2000, keeps 500 and reaches level 3.
          guild->money -= 1000 * guild->skillLv;
          ++guild->skillLv;
          answer.result = 1;
        }
        if (guild) answer.level = static_cast<std::int8_t>(guild->skillLv);
        server.send(connection, answer);
      });
}

void teachBeast(World& world, peers::MessageTable& table) {
  GuildWorld& guilds = world.part<GuildWorld>();
  // It returns a copy made under the lock, so the handler can send without holding it. A
  // connection with no role and a role with no guild both give an empty optional, and the handler
  // then sends nothing at all.
  auto beastOf = [&world, &guilds](int connection) -> std::optional<client::GuildBossVo> {
    std::optional<DemoRole> role = world.entered(connection);
    if (!role) return std::nullopt;
    std::lock_guard lock(guilds.mutex);
    DemoGuild* guild = guilds.guildOf(role->id);
    if (!guild) return std::nullopt;
    return guilds.beast(*guild, role->id);
  };
  // The helper is captured by value because it is a local of this function, while the handler is
  // called after the function has returned.
  table.teach<client::GuildActionAsk, 18030>(
      "guild beast", [beastOf](peers::GameServer& server, int connection, const client::GuildActionAsk&) {
        if (auto beast = beastOf(connection)) server.send(connection, *beast);
      });
  table.teach<client::GuildActionAsk, 18031>(
      "summon the guild beast",
      [&world, &guilds](peers::GameServer& server, int connection, const client::GuildActionAsk&) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        std::lock_guard lock(guilds.mutex);
        DemoGuild* guild = guilds.guildOf(role->id);
        // The beast must not be out already, otherwise a second summons would refill its blood in
        // the middle of a fight. The code is 24 in that case.
        int code = !guild ? 2 : !leads(guild, role->id) ? 23 : guild->beastOut ? 24 : 1;
        if (code == 1) {
          guild->beastOut = true;
          guild->beastBlood = GuildWorld::kBeastBlood;
        }
        server.send<18031>(connection, result(code));
      });
  table.teach<client::GuildActionAsk, 18032>(
      "bless the guild beast",
      [&world, &guilds](peers::GameServer& server, int connection, const client::GuildActionAsk&) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        int code = 1;
        {
          std::lock_guard lock(guilds.mutex);
          DemoGuild* guild = guilds.guildOf(role->id);
          // As with the sign-in, the guild test comes before the insert, so a role without a guild
          // is not marked as having blessed. A successful blessing gives the guild's beast 50 exp
          // and, below, the role its coins.
          if (!guild)
            code = 2;
          else if (!guilds.blessedToday.insert(role->id).second)
            code = 39;
          else
            guild->beastExp += 50;
        }
        DemoRole after = *role;
        if (code == 1) {
          // The role is changed directly and not through pay, so no separate money push goes out;
          // the new balance travels in the blessing's answer. If no changed role comes back, the
          // balance read at the start is reported.
          after = changeEnteredRole(world, connection, [](DemoRole& held) {
                    held.coins += GuildWorld::kBlessCoins;
                  }).value_or(after);
        }
        server.send(connection, client::GuildBlessAnswer{static_cast<std::int8_t>(code),
                                                         static_cast<std::uint32_t>(after.coins)});
      });
  table.teach<client::GuildActionAsk, 18033>(
      "join the guild beast fight",
      [&world, &guilds](peers::GameServer& server, int connection, const client::GuildActionAsk&) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        std::lock_guard lock(guilds.mutex);
        DemoGuild* guild = guilds.guildOf(role->id);
        // The tests give 2 without a guild, 40 when no beast is out and 41 when this role has
        // already joined.
        int code = !guild ? 2 : !guild->beastOut ? 40 : guild->joinedBeast.count(role->id) ? 41 : 1;
        if (code == 1) {
          guild->joinedBeast.insert(role->id);
          // The whole fight is settled at once from the level: level 50 deals 3000 + 50 * 40 =
          // 5000.
          const int dealt = 3000 + role->level * 40;
          guild->damage[role->id] += dealt;
          // The blood stops at 0, which the next test for exactly 0 depends on: 4000 left and 5000
          // dealt gives 0, not -1000. The damage entry above still records the full 5000. Once the
          // beast is no longer out, a leader can summon again.
          guild->beastBlood = std::max(0, guild->beastBlood - dealt);
          if (guild->beastBlood == 0) guild->beastOut = false;
        }
        server.send<18033>(connection, result(code));
      });
}

}  // namespace

// Called from teachGuild in Guild.cpp, so it must stay outside the unnamed namespace.
void teachGuildStore(World& world, peers::MessageTable& table) {
  teachShop(world, table);
  teachSkills(world, table);
  teachBeast(world, table);
}

}  // namespace devserver
