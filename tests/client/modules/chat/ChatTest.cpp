/*
 * Runs the chat module in a test client: server messages are delivered, taps and passing time are
 * simulated, and the tests read back the rings, the floating texts and the messages sent. Lines
 * reach a ring through a queue that is laid out on frames, so a test has to let frames pass before
 * it looks at the entries. The fixture puts a role in play before the test body starts, which has
 * already made the window and asked the history once.
 */
#include <gtest/gtest.h>

#include "client/base/ModulesManager.h"
#include "client/core/GameContrl.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/alertView/AlertView.h"
#include "client/modules/chat/ChatController.h"
#include "client/modules/chat/ChatEvents.h"
#include "client/modules/chat/ChatView.h"
#include "client/modules/chat/CrossChatView.h"
#include "client/modules/chat/FrameStats.h"
#include "client/modules/mainUI/MainUIController.h"
#include "client/modules/mainUI/MainUIView.h"
#include "client/utils/Notice.h"
#include "client/utils/RichLabel.h"
#include "engine/widgets/Button.h"
#include "tests/client/modules/guild/SocialFixture.h"

namespace client::testing {
namespace {

// Server 3 and platform 12 are fixed, so a sender's key in other_list is the id, an underscore and
// those two numbers run together: id 5 becomes 5_312.
ChatVo line(int type, int id, const std::string& content, int stamp = 0) {
  ChatVo record;
  record.type = static_cast<std::int8_t>(type);
  record.id = id;
  record.server_id = 3;
  record.plat_id = 12;
  record.name = "玩家" + std::to_string(id);
  record.timestamp = stamp;
  record.content = content;
  return record;
}

class ChatTest : public SocialFixture {
 protected:
  // Reads level_ at this point, so a derived fixture can change the level in its constructor
  // before the role enters play.
  void SetUp() override { enterPlay(roleRecord(level_)); }
  ChatController& chat() { return ChatController::getInstance(ctx()); }
  ChatView& window() { return *chat().view(); }
  // The fatal assertion needs a void function; on failure it leaves this helper only, and the
  // calling test goes on.
  void say(const ChatVo& record) { ASSERT_TRUE(client_.deliver(platform::recordMessage(11000, record))); }
  void history(std::vector<ChatVo> lines) {
    ASSERT_TRUE(client_.deliver(platform::recordMessage<11001>(ChatHistoryAnswer{std::move(lines)})));
  }
  std::vector<std::string> sentTexts() {
    std::vector<std::string> texts;
    for (const auto& sent : client_.sent(11000)) texts.push_back(sent.fields("cs")[1].asText());
    return texts;
  }
  void type(const std::string& text) { window().input().box().setText(text); }
  int level_ = 57;
};

TEST_F(ChatTest, EnteringPlayMakesTheWindowHiddenAndAsksTheHistoryOnce) {
  ASSERT_NE(chat().view(), nullptr);
  EXPECT_FALSE(window().isShown());
  EXPECT_EQ(client_.sent(11001).size(), 1u);
  // Opening shows the window that entering play has made. The history count below stays at 1, so
  // opening asks nothing more.
  FightController::getInstance(ctx()).openChat(2);
  EXPECT_TRUE(window().isShown());
  EXPECT_EQ(window().chat_type, 2);
  EXPECT_TRUE(chat().chat_show);
  EXPECT_EQ(client_.sent(11001).size(), 1u);
}

TEST_F(ChatTest, AHistoryIsShownOldestFirstAndListsEachOtherPlayerOnce) {
  chat().onEnter(1);
  // By stamp the order is 10, 15, 20, 30, so 一 comes first and 三 last although 三 is delivered
  // first. The type 2 line enters the world ring and the guild ring.
  history({line(1, 5, "三", 30), line(2, 6, "一", 10), line(1, 5, "二", 20), line(1, 735, "我", 15)});
  client_.frame();
  ASSERT_EQ(window().worldRing().entries().size(), 4u);
  EXPECT_NE(window().worldRing().entries()[0].label->labelString().find("一"), std::string::npos);
  EXPECT_NE(window().worldRing().entries()[3].label->labelString().find("三"), std::string::npos);
  EXPECT_EQ(window().guildRing().entries().size(), 1u);
  EXPECT_EQ(chat().other_list.size(), 2u);  // 5 and 6; the own role is left out
  EXPECT_EQ(chat().other_list.at("5_312").name, "玩家5");
}

TEST_F(ChatTest, WhileChatIsOffOnlyNoticesAndCrossServerLinesGoAnywhere) {
  chat().openCrossChat();
  client_.frame();
  chat().is_chat_open = false;
  int crossEvents = 0;
  EventBinding counting =
      globalEventsOf(ctx()).bind(GlobalEventType::NEW_CROSS_CHAT, [&crossEvents] { ++crossEvents; });
  // The world line stays out of its ring, yet its sender is still listed, as the count of 5_312
  // below checks.
  say(line(1, 5, "世界"));
  // The notice arrives with colour 000000 and is expected in the notice list with ffffff.
  say(line(10, 0, "[fontColor=000000]公告[/fontColor]"));
  say(line(3, 8, "跨服"));
  client_.frame();
  EXPECT_TRUE(window().worldRing().entries().empty());
  EXPECT_EQ(chat().crossView()->ring().entries().size(), 1u);
  EXPECT_EQ(crossEvents, 1);
  ASSERT_FALSE(noticeOf(ctx()).string_list().empty());
  EXPECT_NE(noticeOf(ctx()).string_list().back().find("ffffff"), std::string::npos);
  EXPECT_EQ(chat().other_list.count("5_312"), 1u);
  // Chat back on: the history is asked again.
  const std::size_t asked = client_.sent(11001).size();
  chat().is_chat_open = true;
  chat().openChatSettings();
  EXPECT_EQ(client_.sent(11001).size(), asked + 1);
}

TEST_F(ChatTest, TheRingsReuseTheirOldestLabelsAndLayOutFiveLinesAFrame) {
  chat().onEnter(1);
  // insertVo only queues. At five lines a frame, 12 lines need three frames: 5, 10, then 12.
  for (int i = 1; i <= 12; ++i) window().insertVo(line(1, 5, "第" + std::to_string(i)));
  client_.frame();
  EXPECT_EQ(window().worldRing().entries().size(), 5u);
  client_.frame();
  client_.frame();
  EXPECT_EQ(window().worldRing().entries().size(), 12u);
  for (int i = 13; i <= 66; ++i) window().insertVo(line(i == 66 ? 2 : 1, 5, "第" + std::to_string(i)));
  client_.advance(1);
  const ChatRing& world = window().worldRing();
  ASSERT_EQ(world.entries().size(), 65u);
  EXPECT_EQ(world.top(), 1);  // line 66 took the first label
  EXPECT_NE(world.entries()[0].label->labelString().find("第66"), std::string::npos);
  EXPECT_TRUE(world.turnedBack());
  EXPECT_EQ(window().guildRing().entries().size(), 1u);
  // The newest line stands lowest.
  const float newest = world.entries()[0].label->position().y;
  // The lowest line has the smallest y. Equality is allowed because the newest entry is compared
  // with itself too.
  for (const auto& entry : world.entries()) EXPECT_GE(entry.label->position().y, newest);
}

TEST_F(ChatTest, TheSendPathGatesCoolsDownAndKeepsALineItCouldNotSend) {
  FightController::getInstance(ctx()).openChat(1);
  type("大家好");
  client_.tap(*window().root()->findByPath(ChatView::kSend.path));
  EXPECT_EQ(sentTexts(), (std::vector<std::string>{"大家好"}));
  EXPECT_EQ(window().input().box().text(), "");
  // Still inside the cooldown started by the first line: the text must stay in the box, and a
  // floating text explains the wait.
  type("再说");
  client_.tap(*window().root()->findByPath(ChatView::kSend.path));
  EXPECT_EQ(window().input().box().text(), "再说");
  EXPECT_EQ(lastFloating(), ChatView::kCoolingText);
  client_.advance(6.1);
  // A debug command is neither sent nor answered.
  type("@devfps");
  client_.tap(*window().root()->findByPath(ChatView::kSend.path));
  EXPECT_TRUE(chat().frameStats);
  ASSERT_NE(chat().frameStatsView(), nullptr);
  client_.advance(1);
  // rfind from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(chat().frameStatsView()->text().rfind("FPS ", 0), 0u);
  EXPECT_NE(chat().frameStatsView()->text(), "FPS --");
  type("@devnofps");
  client_.tap(*window().root()->findByPath(ChatView::kSend.path));
  EXPECT_FALSE(chat().frameStatsView()->shown());
  EXPECT_EQ(sentTexts().size(), 1u);
  // No connection: the line stays and says so.
  client_.server().close(client_.server().newestConnection());
  client_.frame();
  type("断线了");
  client_.tap(*window().root()->findByPath(ChatView::kSend.path));
  EXPECT_EQ(window().input().box().text(), "断线了");
  EXPECT_EQ(sentTexts().size(), 1u);
  // A failed send starts no cooldown, so the kept line is not held back by one when it is tried
  // again.
  EXPECT_FALSE(window().input().coolingDown());
}

class LowLevelChatTest : public ChatTest {
 protected:
  // Runs before SetUp, which hands level_ to the role record; set any later, the role would enter
  // play at 57.
  LowLevelChatTest() { level_ = 29; }
};

TEST_F(LowLevelChatTest, BelowLevelThirtyOnlyAtSignTextsPass) {
  FightController::getInstance(ctx()).openChat(2);
  type("hi");
  client_.tap(*window().root()->findByPath(ChatView::kSend.path));
  EXPECT_EQ(lastFloating(), "世界聊天将在30级开放");
  // The at sign takes the text past the level gate, and the text is sent with the sign still in
  // front.
  type("@hi");
  client_.tap(*window().root()->findByPath(ChatView::kSend.path));
  EXPECT_EQ(sentTexts(), (std::vector<std::string>{"@hi"}));
}

TEST_F(ChatTest, LogoutEmptiesTheQueueAndLinesAndTheNextLoginShowsNoWindow) {
  chat().onEnter(1);
  history({line(1, 5, "旧")});
  // No frame runs between this line and the logout, so a queue left uncleared would be laid out by
  // the frame that follows and show up in the ring.
  window().insertVo(line(1, 5, "排队"));
  gameContrlOf(ctx()).logout();
  client_.frame();
  EXPECT_FALSE(window().isShown());
  EXPECT_TRUE(window().worldRing().entries().empty());
  EXPECT_EQ(window().queued(), 0u);
  EXPECT_FALSE(chat().oneTimeSign);
  chat().onGameShown();  // the next login enters play
  EXPECT_FALSE(window().isShown());
}

TEST_F(ChatTest, TheCrossServerHistoryIsAskedOncePerLogin) {
  chat().openCrossChat();
  chat().openCrossChat();
  EXPECT_EQ(client_.sent(11002).size(), 1u);
  // After clean the module no longer counts the history as asked, so the next opening sends 11002
  // a second time.
  chat().clean();
  chat().openCrossChat();
  EXPECT_EQ(client_.sent(11002).size(), 2u);
}

}  // namespace
}  // namespace client::testing
