// The chat of the demo world: every line said is sent to each connection that
// may hear it (world and cross-server lines to all, guild lines to the
// sender's guild) and kept for the histories; refusals come back as a system
// notice to the sender alone.

#include <ctime>
#include <map>
#include <mutex>
#include <optional>

#include "client/modules/chat/ChatRecords.h"
#include "tools/devserver/world/ChatWorld.h"
#include "tools/devserver/world/EnteredRole.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/GuildWorld.h"
#include "tools/devserver/world/RoleWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

// Takes a chat line from a client, checks it, keeps it and passes it on. The handler finds the
// role and its guild, asks ChatWorld::refusal, takes the price of a cross-server line, then stores
// the line under chat.mutex and broadcasts it once that lock is released. ChatWorld's own methods
// take no lock, so the handlers lock around them. The histories are answered from the same stored
// lines.
constexpr int kWorld = 1, kGuild = 2, kCross = 3, kNotice = 10;

client::ChatVo said(int id, const char* name, int job, int vip, int type, const char* text, std::int32_t at,
                    int serverId = kDemoServerId) {
  client::ChatVo line;
  line.type = static_cast<std::int8_t>(type);
  line.id = id;
  line.server_id = static_cast<std::int16_t>(serverId);
  line.plat_id = kDemoPlatformId;
  line.name = name;
  line.vip = static_cast<std::int8_t>(vip);
  line.job = static_cast<std::int8_t>(job);
  line.timestamp = at;
  line.content = text;
  return line;
}

std::int32_t now() { return static_cast<std::int32_t>(std::time(nullptr)); }

// Carries no sender, only the type, the time and the text in colour markup.
client::ChatVo notice(const std::string& text) {
  client::ChatVo line;
  line.type = kNotice;
  line.timestamp = now();
  line.content = "[fontColor=ffff00]" + text + "[/fontColor]";
  return line;
}

}  // namespace

ChatWorld::ChatWorld() {
  // The sample lines are added from the oldest to the newest, because the histories return them in
  // stored order.
  const std::int32_t t = now();
  keep(said(9001, "紫霞仙子", 2, 3, kWorld, "今晚帮战，大家准时上线/3/", t - 7200), 0);
  keep(said(9002, "青锋剑客", 1, 0, kWorld, "收购银钥匙，价格好说", t - 900), 0);
  // Stored for guild 88, so only members of that guild find it in their history.
  keep(said(9003, "玄武真人", 3, 1, kGuild, "帮派神兽可以祈佑了/12/", t - 300), 88);
  cross.push_back(said(7001, "外域来客", 2, 5, kCross, "跨服之巅见/8/", t - 600, 2005));
}

// The first failing check gives the text, so a role below level 80 hears about the level before
// the diamonds. Exactly 100 diamonds are enough.
std::string ChatWorld::refusal(const DemoRole& role, int type, bool inGuild) {
  if (type == kWorld && role.level < kWorldLevel) return "世界聊天将在30级开放";
  if (type == kGuild && !inGuild) return "你还没有加入帮派";
  if (type == kCross && role.level < kCrossLevel) return "功能80级开放";
  if (type == kCross && role.golds < kCrossPrice) return "钻石不足";
  // This also turns away type 10, so a client cannot send a line that looks like a system notice.
  if (type != kWorld && type != kGuild && type != kCross) return "频道不存在";
  return "";
}

client::ChatVo ChatWorld::lineOf(const DemoRole& role, int type, const std::string& text, std::int32_t at) {
  client::ChatVo line = said(role.id, role.name.c_str(), role.job, 0, type, text.c_str(), at);
  return line;
}

void ChatWorld::keep(const client::ChatVo& line, int guildId) {
  // Cross-server lines have their own queue, so a busy world channel does not push them out;
  // `guildId` is not used for them.
  if (line.type == kCross) {
    cross.push_back(line);
    if (cross.size() > kKept) cross.pop_front();
    return;
  }
  lines.push_back(line);
  // Both queues grow and shrink together, so index i in one belongs to index i in the other. The
  // 61st line drops the oldest entry from each.
  guildOfLine.push_back(guildId);
  if (lines.size() > kKept) {
    lines.pop_front();
    guildOfLine.pop_front();
  }
}

client::ChatHistoryAnswer ChatWorld::history(int guildId) const {
  client::ChatHistoryAnswer answer;
  // Guild id 0 stands for no guild and gets the world lines alone.
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].type == kWorld || (guildId != 0 && guildOfLine[i] == guildId))
      answer.lines.push_back(lines[i]);
  return answer;
}

namespace {

int guildIdOf(World& world, int roleId) {
  GuildWorld& guilds = world.part<GuildWorld>();
  std::lock_guard lock(guilds.mutex);
  DemoGuild* guild = guilds.guildOf(roleId);
  // The id is read while the guild lock is held; the pointer itself is not handed out.
  return guild ? guild->id : 0;
}

// Sends `line` to every connection that hears it.
void broadcast(World& world, peers::GameServer& server, const client::ChatVo& line, int guildId) {
  // Copying the listeners first releases world.mutex before the guild lookups and the sends. The
  // sender is among them and gets its own line back.
  std::map<int, int> roleOfConnection;
  {
    std::lock_guard lock(world.mutex);
    for (const auto& [connection, role] : world.enteredByConnection) roleOfConnection[connection] = role.id;
  }
  for (auto [connection, roleId] : roleOfConnection) {
    // The guild is looked up for each listener at the time of sending, and only for guild lines.
    if (line.type == kGuild && guildIdOf(world, roleId) != guildId) continue;
    server.send(connection, line);
  }
}

}  // namespace

void teachChat(World& world, peers::MessageTable& table);
DEVSERVER_TEACHES(teachChat);
void teachChat(World& world, peers::MessageTable& table) {
  ChatWorld& chat = world.part<ChatWorld>();
  table.teach<client::ChatSendRequest>("chat line", [&world, &chat](peers::GameServer& server, int connection,
                                                                    const client::ChatSendRequest& asked) {
    std::optional<DemoRole> role = world.entered(connection);
    if (!role) return;
    const int guildId = guildIdOf(world, role->id);
    const std::string refused = ChatWorld::refusal(*role, asked.type, guildId != 0);
    if (!refused.empty()) return void(server.send(connection, notice(refused)));
    if (asked.type == kCross) {
      // Paid only after the refusal check has passed, and the new balance is sent before the line
      // itself.
      std::optional<DemoRole> changed =
          changeEnteredRole(world, connection, [](DemoRole& held) { held.golds -= ChatWorld::kCrossPrice; });
      if (changed) server.send(connection, currencyPush(world, *changed));
    }
    const client::ChatVo line = ChatWorld::lineOf(*role, asked.type, asked.text, now());
    {
      std::lock_guard lock(chat.mutex);
      // World lines are stored with guild 0, even when the speaker has a guild.
      chat.keep(line, asked.type == kGuild ? guildId : 0);
    }
    broadcast(world, server, line, guildId);
  });
  table.teach<client::ChatHistoryAsk, 11001>(
      "chat history",
      [&world, &chat](peers::GameServer& server, int connection, const client::ChatHistoryAsk&) {
        std::optional<DemoRole> role = world.entered(connection);
        // A connection without an entered role still gets the world lines. The guild is found
        // before chat.mutex is taken, so the two locks are not nested.
        const int guildId = role ? guildIdOf(world, role->id) : 0;
        std::lock_guard lock(chat.mutex);
        server.send<11001>(connection, chat.history(guildId));
      });
  table.teach<client::ChatHistoryAsk, 11002>(
      "cross-server chat history",
      [&chat](peers::GameServer& server, int connection, const client::ChatHistoryAsk&) {
        std::lock_guard lock(chat.mutex);
        client::ChatHistoryAnswer answer;
        answer.lines.assign(chat.cross.begin(), chat.cross.end());
        server.send<11002>(connection, answer);
      });
  // Two demo accounts whose roles may speak on every channel.
  std::lock_guard lock(world.mutex);
  for (const char* account : {"social1", "social2"}) {
    std::vector<DemoRole>& roles = world.rolesByAccount[account];
    // An account that already has roles is left as it is.
    if (!roles.empty()) continue;
    DemoRole role{world.nextRoleId++, account == std::string("social1") ? "逍遥子" : "凌波仙", 1, 0, 85};
    // Enough for 50 cross-server lines at 100 diamonds each.
    role.golds = 5000;
    role.coins = 80000;
    roles.push_back(role);
  }
}

}  // namespace devserver
