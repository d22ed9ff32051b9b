// The devserver's guilds, chat and mail: what every connection shares and what
// each answer refuses.

#include <gtest/gtest.h>

#include "tools/devserver/world/ChatWorld.h"
#include "tools/devserver/world/DemoRole.h"
#include "tools/devserver/world/GuildWorld.h"
#include "tools/devserver/world/MailWorld.h"

namespace devserver {
namespace {

// Drives GuildWorld, ChatWorld and MailWorld by direct calls, with no client or connection in
// between. The guild and chat tests act through roles built by demoRole, whose level and golds sit
// just below or at the limits being tested. Shared state is checked by changing it through one
// role or guild and reading it back through another.
DemoRole demoRole(int id, int level, long long golds = 1000) {
  DemoRole role;
  role.id = id;
  role.name = "甲" + std::to_string(id);
  role.level = level;
  role.golds = golds;
  return role;
}

TEST(SocialWorldTest, TwoRolesJoinOneGuildAndSeeTheSameGuild) {
  GuildWorld guilds;
  const DemoRole first = demoRole(1001, 40), second = demoRole(1002, 40);
  EXPECT_EQ(guilds.ownAnswer(first.id).result, client::GuildOwnAnswer::kNoGuild);
  ASSERT_EQ(guilds.join(first, 88), 1);
  ASSERT_EQ(guilds.join(second, 88), 1);
  EXPECT_EQ(guilds.join(second, 89), 14);  // already in a guild
  EXPECT_EQ(guilds.join(first, 7), 14);
  // The change goes in through the first role's guild and is read through the second role's
  // answer, so a separate copy for each role would fail here.
  guilds.guildOf(first.id)->exp += 300;
  EXPECT_EQ(guilds.ownAnswer(second.id).guild.guildExp, guilds.ownAnswer(first.id).guild.guildExp);
  EXPECT_EQ(guilds.ownAnswer(second.id).guild.guildPeopleNum, 8);
  EXPECT_EQ(guilds.leave(second.id), 1);
  EXPECT_EQ(guilds.ownAnswer(second.id).result, client::GuildOwnAnswer::kNoGuild);
  EXPECT_EQ(guilds.create(second, "凌霄殿"), 43);  // the name is taken
  EXPECT_EQ(guilds.create(second, "新帮"), 1);
  EXPECT_EQ(guilds.guildOf(second.id)->member(second.id)->pos, 1);
}

TEST(SocialWorldTest, ChatRefusesWhatTheRoleMayNotSay) {
  // The last argument tells whether the role has a guild: channel 2 is refused without one, while
  // channel 1 passes. Limits are tried on both sides, such as 99 golds refused and 100 accepted on
  // channel 3.
  EXPECT_EQ(ChatWorld::refusal(demoRole(1, 29), 1, true), "世界聊天将在30级开放");
  EXPECT_EQ(ChatWorld::refusal(demoRole(1, 30), 1, false), "");
  EXPECT_EQ(ChatWorld::refusal(demoRole(1, 30), 2, false), "你还没有加入帮派");
  EXPECT_EQ(ChatWorld::refusal(demoRole(1, 79), 3, true), "功能80级开放");
  EXPECT_EQ(ChatWorld::refusal(demoRole(1, 80, 99), 3, true), "钻石不足");
  EXPECT_EQ(ChatWorld::refusal(demoRole(1, 80, 100), 3, true), "");
}

TEST(SocialWorldTest, TheChatHistoryKeepsGuildLinesToTheirGuild) {
  ChatWorld chat;
  // Counting the seeded lines first keeps the test independent of their number. The world line
  // reaches both histories and the guild line only that of guild 89, hence one more line against
  // two.
  const std::size_t seeded = chat.history(0).lines.size();
  chat.keep(ChatWorld::lineOf(demoRole(1, 40), 2, "帮派话", 10), 89);
  chat.keep(ChatWorld::lineOf(demoRole(1, 40), 1, "世界话", 11), 0);
  EXPECT_EQ(chat.history(0).lines.size(), seeded + 1);
  EXPECT_EQ(chat.history(89).lines.size(), seeded + 2);
  for (int i = 0; i < 100; ++i) chat.keep(ChatWorld::lineOf(demoRole(1, 40), 1, "刷屏", 12), 0);
  EXPECT_EQ(chat.lines.size(), ChatWorld::kKept);
}

TEST(SocialWorldTest, MailsAreCollectedOrDeletedOnlyAsTheyAllow) {
  MailWorld mail;
  std::vector<client::MailVo>& mails = mail.of(7);
  ASSERT_EQ(mails.size(), 3u);
  // The ids are copied out first because mails refers to the list that the removals shrink.
  const int reward = mails[0].mail_id, plain = mails[1].mail_id;
  EXPECT_FALSE(mail.remove(7, reward, false));  // a mail with rewards is collected, not deleted
  client::MailVo taken;
  EXPECT_TRUE(mail.remove(7, reward, true, &taken));
  EXPECT_EQ(taken.golds, 100);
  // The flag picks the way out: true collects, false deletes. A mail without rewards allows only
  // the second.
  EXPECT_FALSE(mail.remove(7, plain, true));
  EXPECT_TRUE(mail.remove(7, plain, false));
  EXPECT_EQ(mail.of(7).size(), 1u);
  EXPECT_EQ(mail.of(8).size(), 3u);
}

}  // namespace
}  // namespace devserver
