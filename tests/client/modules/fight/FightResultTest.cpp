/*
 * Checks the battle summary, both the text lines made from a FightResultRecord and the moment its
 * window appears. A record that arrives while the fight module is not entered waits in fastReport
 * until onEnter shows it; once entered, a record shows at once and replaces the lines already
 * there. onExit hides the window and empties it. The text tests call linesOf directly and need no
 * window.
 */
#include <gtest/gtest.h>

#include "client/modules/fight/FightController.h"
#include "client/modules/fight/FightResult.h"
#include "client/utils/RichTextMarkup.h"
#include "tests/support/TestClient.h"

namespace client::testing {
namespace {

using test_support::TestClient;
using test_support::TestClientOptions;

// Joins the text of the parsed segments so that expectations need no markup; a segment without
// text adds nothing.
std::string plain(const std::string& markup) {
  std::string text;
  for (const RichSegment& s : parseRichText(markup, {})) text += s.text.value_or("");
  return text;
}

// Type 0 gives the offline title and type 1 the fast fight title. The four level values are equal,
// so no level-up text joins the experience line unless a test changes them.
FightResultRecord summary(int type, std::int32_t seconds) {
  FightResultRecord r;
  r.type = type;
  r.second = seconds;
  r.scene_id = 100;
  r.fight_num = 240;
  r.win_num = 230;
  r.lose_num = 10;
  r.reward_exp = 5000;
  r.reward_coin = 800;
  r.last_level = r.curr_level = r.last_turn_lv = r.curr_turn_lv = 30;
  return r;
}

platform::MessageWriter push(const FightResultRecord& r) { return platform::recordMessage(r); }

class FightResultTest : public ::testing::Test {
 protected:
  static TestClientOptions inGame() {
    TestClientOptions o;
    o.inGame = true;
    return o;
  }
  FightController& fight() { return FightController::getInstance(client.ctx()); }
  // Needs an existing result view, as the pointer is not checked.
  std::vector<std::string> shown() {
    std::vector<std::string> lines;
    for (const std::string& line : fight().resultView()->lines()) lines.push_back(plain(line));
    return lines;
  }
  TestClient client{inGame()};
};

TEST_F(FightResultTest, AnOfflineSummaryPushedBeforeTheFirstEnterShowsAtIt) {
  ASSERT_EQ(fight().view(), nullptr);
  ASSERT_TRUE(client.deliver(push(summary(0, 3600))));
  // The record is kept, but no window is built before the module is entered.
  EXPECT_EQ(fight().resultView(), nullptr);
  fight().onEnter();
  ASSERT_NE(fight().resultView(), nullptr);
  EXPECT_TRUE(fight().resultView()->isShown());
  EXPECT_EQ(fight().resultView()->title(), "离线战斗报告");
  const std::vector<std::string> lines = shown();
  ASSERT_EQ(lines.size(), 9u);  // lines 1 to 7 and two blanks
  EXPECT_EQ(lines[1], "在 1小时 内");
  EXPECT_EQ(lines[2], "您在地图 猴王初问世(上) 战斗了 240 次");
  EXPECT_EQ(lines[3], "战胜：230");
  // Showing the record uses it up, so a later enter would not show it again.
  EXPECT_FALSE(fight().fastReport.has_value());
}

TEST_F(FightResultTest, TimeTextsAndLevelLines) {
  struct Case {
    std::int32_t seconds;
    const char* time;
  };
  // Units that are zero are left out, so 0 seconds leaves a gap between the words. 3725 is 3600 +
  // 2 * 60 + 5, hence one hour, two minutes, five seconds.
  for (const Case& c : {Case{59, "在 59秒 内"}, Case{0, "在  内"}, Case{3725, "在 1小时2分钟5秒 内"}}) {
    EXPECT_EQ(plain(FightResult::linesOf(summary(1, c.seconds), client.ctx())[1]), c.time);
  }
  FightResultRecord up = summary(1, 60);
  // At 101 the line says the level is full, although the value also differs from last_level.
  up.curr_level = 101;
  EXPECT_EQ(plain(FightResult::linesOf(up, client.ctx())[5]), "获得经验：5000等级已满，转生后可继续提升");
  up.curr_level = 31;
  up.curr_turn_lv = 31;
  EXPECT_EQ(plain(FightResult::linesOf(up, client.ctx())[5]), "获得经验：5000 人物等级从 30 升级至 31");
}

TEST_F(FightResultTest, DropsSalesAndChestsIncludingOnesTheCatalogueLacks) {
  FightResultRecord r = summary(1, 7200);
  // The position in the list is the colour and the value the amount: 2 at index 1 are green, 1 at
  // index 3 is purple. Zeros give no line.
  r.dropped = {0, 2, 0, 1, 0};
  r.sold = {3, 0, 0, 0, 0};
  r.sell_coins = 90;
  // A row holds the chest, the number found, the keys used, coins and diamonds. The second has no
  // key and gets the regret text; the third was not found and 77 is not in the catalogue, so
  // neither gives a line.
  r.chest = {{1, 2, 1, 100, 5}, {2, 1, 0, 0, 0}, {3, 0, 0, 0, 0}, {77, 4, 4, 1, 1}};
  const std::vector<std::string> lines = FightResult::linesOf(r, client.ctx());
  std::vector<std::string> texts;
  for (const auto& l : lines) texts.push_back(plain(l));
  // Skips the seven fixed lines that precede the drops.
  const std::vector<std::string> tail(texts.begin() + 7, texts.end());
  EXPECT_EQ(tail,
            (std::vector<std::string>{"掉落：绿色装备*2", "掉落：紫色装备*1", " ", "出售：白色装备*3  ",
                                      "获得金币：90", " ", "发现铜宝箱x2，消耗铜钥匙x1，获得钻石x5  金币x100",
                                      "发现银宝箱x1，没有银钥匙，遗憾地离开了"}));
}

TEST_F(FightResultTest, ASecondSummaryWhileOpenReplacesTheLinesAndLogoutHidesIt) {
  fight().onEnter();
  FightResultRecord rich = summary(1, 60);
  // One drop of each colour adds five lines to the usual nine, making 14.
  rich.dropped = {1, 1, 1, 1, 1};
  ASSERT_TRUE(client.deliver(push(rich)));
  ASSERT_NE(fight().resultView(), nullptr);
  EXPECT_EQ(fight().resultView()->lines().size(), 14u);
  EXPECT_EQ(fight().resultView()->title(), "快速战斗报告");
  ASSERT_TRUE(client.deliver(push(summary(0, 60))));
  // Back to nine and not 23: the second record's lines replace the first's.
  EXPECT_EQ(fight().resultView()->lines().size(), 9u);
  EXPECT_EQ(fight().resultView()->title(), "离线战斗报告");
  // Even a short summary keeps a content height of at least 550.
  EXPECT_GE(fight().resultView()->contentHeight(), 550);
  fight().onExit();
  EXPECT_FALSE(fight().resultView()->isShown());
  EXPECT_TRUE(fight().resultView()->lines().empty());
  // After logout a summary waits for the next enter.
  ASSERT_TRUE(client.deliver(push(summary(0, 60))));
  EXPECT_FALSE(fight().resultView()->isShown());
  EXPECT_TRUE(fight().fastReport.has_value());
}

}  // namespace
}  // namespace client::testing
