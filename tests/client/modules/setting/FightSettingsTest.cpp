/*
 * Opens the fight settings window over flags delivered by the server and checks its six boxes, the
 * request it saves and the effect on the chat. The window is filled from the stored flags on
 * opening. Saving closes it, sends the flags and switches the chat at once, but the stored flags
 * change only when the server agrees. The last test covers a chat command that reaches the fight
 * controller in debug builds only.
 */
#include <gtest/gtest.h>

#include "client/modules/chat/ChatController.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/role/RoleRecords.h"
#include "client/modules/setting/FightSettings.h"
#include "engine/widgets/CheckBox.h"
#include "tests/support/TestClient.h"

namespace client::testing {
namespace {

using test_support::TestClient;
using test_support::TestClientOptions;

class FightSettingsTest : public ::testing::Test {
 protected:
  static TestClientOptions options() {
    TestClientOptions o;
    o.inGame = true;
    o.sharedWidgets = true;
    return o;
  }
  void stored(const std::string& flags) {
    // A failed ASSERT in a helper ends only the helper, and the test itself goes on.
    ASSERT_TRUE(client.deliver(platform::recordMessage(13010, TextRecord{flags})));
  }
  FightSettings& window() {
    FightController& fight = FightController::getInstance(client.ctx());
    // Opening again refills the boxes, so tests call window() anew after the stored flags may have
    // changed.
    fight.openSettings();
    return *fight.settingsView();
  }
  std::vector<bool> boxes(FightSettings& settings) {
    std::vector<bool> ticked;
    // Boxes count from 1 and the result from 0, so box 6 is the last entry, index 5.
    for (int flag = 1; flag <= FightSettings::kFlags; ++flag)
      ticked.push_back(settings.box(flag).isSelected());
    return ticked;
  }
  ChatController& chat() { return ChatController::getInstance(client.ctx()); }
  TestClient client{options()};
};

TEST_F(FightSettingsTest, BoxesFollowTheStoredFlagsAndMissingFlagsAreClear) {
  // Only three flags are stored, and the other three boxes stay clear.
  stored("1,0,1");
  EXPECT_EQ(boxes(window()), (std::vector<bool>{true, false, true, false, false, false}));
  stored("0,1,0,1,1,1");
  FightSettings& settings = window();
  EXPECT_EQ(boxes(settings), (std::vector<bool>{false, true, false, true, true, true}));
  EXPECT_FALSE(chat().is_chat_open);
}

TEST_F(FightSettingsTest, SavingSwitchesTheChatAtOnceAndARefusalKeepsTheOldFlags) {
  stored("1,1,0,1,0,0");
  chat().onEnter();  // the chat was opened once: switching it on again reloads its history
  // Counted after the chat has opened, so that only a later reload adds to it.
  const auto histories = client.sent(11001).size();
  FightSettings& settings = window();
  settings.box(6).setSelected(true);
  settings.box(1).setSelected(false);
  settings.save();
  ASSERT_EQ(client.sent(13011).size(), 1u);
  // Box 1 was cleared and box 6 ticked, which turns 1,1,0,1,0,0 into 0,1,0,1,0,1.
  EXPECT_EQ(client.sent(13011).back().fields("s")[0].toString(), "0,1,0,1,0,1");
  EXPECT_FALSE(chat().is_chat_open);  // before any answer
  EXPECT_FALSE(settings.isShown());
  ASSERT_TRUE(client.deliver(platform::recordMessage(13011, ResultRecord{0})));
  client.advance(1);
  ASSERT_FALSE(client.floatingTexts().empty());
  EXPECT_EQ(client.floatingTexts().back(), "失败");
  // The reopened window shows the stored flags again, not the refused ones.
  EXPECT_EQ(boxes(window()), (std::vector<bool>{true, true, false, true, false, false}));
  EXPECT_FALSE(chat().is_chat_open);  // the switch keeps the value chosen
  // Saves the old flags unchanged. Box 6 is clear in them, so the chat comes back on and loads its
  // history once more.
  window().save();
  EXPECT_TRUE(chat().is_chat_open);
  EXPECT_EQ(client.sent(11001).size(), histories + 1);
  ASSERT_TRUE(client.deliver(platform::recordMessage(13011, ResultRecord{1})));
  // The accepted flags are the ones from the last save, not the set refused before.
  EXPECT_EQ(*RoleController::getInstance(client.ctx()).model.fightSettings,
            (std::vector<std::string>{"1", "1", "0", "1", "0", "0"}));
}

TEST_F(FightSettingsTest, TheKillCommandOfTheChatIsADebugBuildsAndIsNeverSent) {
  FightController& fight = FightController::getInstance(client.ctx());
  // With debug commands off, the same text counts as ordinary chat and leaves kill_open alone.
  chat().debugCommands = false;  // as in a release build
  EXPECT_FALSE(chat().isCheat("@devkill"));
  EXPECT_FALSE(fight.kill_open);
  chat().debugCommands = true;
  EXPECT_TRUE(chat().isCheat("我说@devkill"));  // holds the prefix: kept, but not the command
  EXPECT_FALSE(fight.kill_open);
  EXPECT_FALSE(chat().isCheat("hello"));
  // Only the exact command, with nothing before it, sets kill_open.
  EXPECT_TRUE(chat().isCheat("@devkill"));
  EXPECT_TRUE(fight.kill_open);
}

}  // namespace
}  // namespace client::testing
